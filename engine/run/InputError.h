#pragma once
// Errors that end a run early. An InputError is a fatal input error (status 2); a StorageLimit is
// input that the run cannot compute (status 1): beyond the run state's fixed storage, or values
// that no pile or soil can have. Both carry the message that the report and the console receive.

#include <stdexcept>
#include <string>

namespace velto::engine {

struct InputError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct StorageLimit : std::runtime_error {
    using std::runtime_error::runtime_error;
};

} // namespace velto::engine
