#!/bin/sh
# Writes the manual page velto(1) in roff to standard output. Every sentence of it comes from the
# program's own help texts (velto --help and velto COMMAND --help), so the page always describes
# the program that was built.
# usage: manpage.sh VELTO_PROGRAM
set -eu
velto=$1

main_help=$("$velto" --help)
version=$("$velto" --version)
commands=$(printf '%s\n' "$main_help" | awk '/^commands:/ { listed = 1; next } listed && /^  [a-z]/ { print $1 } listed && /^$/ { exit }')

# Roff-safe text: backslashes and minus signs escaped, a leading dot or quote made literal.
escape='
function roff(text) {
    gsub(/\\/, "\\\\e", text)
    gsub(/-/, "\\-", text)
    if (text ~ /^[.\047]/) text = "\\&" text
    return text
}'

printf '.TH VELTO 1 "" "%s" "User Commands"\n' "$version"

# NAME from the first line of velto --help; SYNOPSIS from its usage lines and those of every
# command.
printf '%s\n' "$main_help" | awk "$escape"'
NR == 1 { sub(/^[^ ]+ [^ ]+ - /, ""); print ".SH NAME\nvelto \\- " roff($0); exit }
'
echo '.SH SYNOPSIS'
echo '.nf'
{
    printf '%s\n' "$main_help"
    for command in $commands; do "$velto" "$command" --help; done
} | awk "$escape"'
/^usage: / { sub(/^usage: +/, ""); print roff($0); usage = 1; next }
usage && /^ +velto / { sub(/^ +/, ""); print roff($0); next }
{ usage = 0 }
'
echo '.fi'

# DESCRIPTION: the commands as velto --help lists them, then its exit statuses.
printf '%s\n' "$main_help" | awk "$escape"'
/^commands:/ { print ".SH DESCRIPTION\nThe commands are:"; listed = 1; next }
listed && /^  [a-z]/ { name = $1; sub(/^ +[a-z]+ +/, ""); print ".TP\n.B " name "\n" roff($0); next }
listed && /^$/ { listed = 0; next }
/^exit status:/ { sub(/^exit status: */, ""); print ".SH \"EXIT STATUS\"\n" roff($0); exit_status = 1; next }
exit_status { sub(/^ +/, ""); print roff($0) }
'

# One subsection per command: its usage line as title, then its help text. Indented lines (option
# tables, lists) keep their layout; other lines are filled into paragraphs.
echo '.SH COMMANDS'
for command in $commands; do
    "$velto" "$command" --help | awk "$escape"'
/^usage: / { sub(/^usage: +/, ""); print ".SS \"" roff($0) "\""; next }
/^$/ { if (kept) print ".fi\n.RE"; kept = 0; print ".PP"; next }
/^ / { if (!kept) print ".RS 2\n.nf"; kept = 1; print roff($0); next }
{ if (kept) print ".fi\n.RE"; kept = 0; print roff($0) }
END { if (kept) print ".fi\n.RE" }
'
done
