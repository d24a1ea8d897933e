#!/usr/bin/env python3
"""Writes the generated golden projects (NAME.vt7d and NAME.cpt) into projects/.

Each project varies one or two features of a base pile so that together they pass through every
capacity method, both unit systems, open and closed tips, tension, stick-up, tapered and
noncircular sections, t-z print depths, area tables, critical-depth options and the offshore
methods. Run it only to add a project; the golden outputs of existing ones must not change.
"""
import os

HERE = os.path.dirname(os.path.abspath(__file__))

SAND = 1
CLAY = 2
SILT = 3


def layer(top, bottom, kind, gamma, phi=0.0, nq=0.0, ko=0.8, su=(0.0, 0.0), sur=(0.0, 0.0),
          blows=0, ysr=0.0, pi=0.0, qc=0.0, fuser=0.0, quser=0.0, fmax=0.0, qmax=0.0,
          rfside=1.0, rftip=1.0, iadh=0):
    return dict(top=top, bottom=bottom, kind=kind, gamma=gamma, phi=phi, nq=nq, ko=ko, su=su,
                sur=sur, blows=blows, ysr=ysr, pi=pi, qc=qc, fuser=fuser, quser=quser, fmax=fmax,
                qmax=qmax, rfside=rfside, rftip=rftip, iadh=iadh)


def g(v):
    return format(v, ".10g")


def point_lines(l, depth, row):
    kind = l["kind"]
    ko = l["ko"] if kind != CLAY else 0.0
    phi = l["phi"] if kind != CLAY else 0.0
    nq = l["nq"] if kind == SAND else 0.0
    a = f"{g(depth)} {kind} {g(ko)} {g(l['gamma'])} {g(phi)} {g(nq)} "
    su = l["su"][row] if kind != SAND else 0.0
    fourth = l["blows"] if kind != CLAY else l["sur"][row]
    ysr = l["ysr"] if kind == CLAY else 0.0
    pi = l["pi"] if kind == CLAY else 0.0
    qc = l["qc"] if kind != SILT else 0.0
    fu = l["fuser"] if kind != SILT else 0.0
    qu = l["quser"] if kind != SILT else 0.0
    iadh = l["iadh"] if kind == CLAY else 0
    b = (f"{g(l['fmax'])} {g(l['qmax'])} {g(su)} {g(fourth)} {g(ysr)} {g(pi)} {g(qc)} {g(fu)} "
         f"{g(qu)} {g(l['rfside'])} {g(l['rftip'])} {iadh} ")
    return [a, b]


def project(title, unit=1, nprint=5, closed=0, perim=0.0, tiparea=0.0, od=24.0, id_=23.0,
            emod=29000000.0, tl=60.0, psl=0.0, esl=0.0, eid=0.0, zfl=0.0, dz=1.0, ipile=1,
            taper=0.0, itzmeth=4, ioffsh=0, ireduce=0, methods=(1, 1, 1, 1, 0, 0, 0, 0, 0),
            area=0.0, layers=(), tzdepths=None, iload=0, tensfac=1.0, idrained=0, iplug=0,
            sections=((0.0, 0.0), (1.0, 0.0)), isect=0, icrit=0, critdepth=0.0, cpt=()):
    lines = [title, "Golden file", "GOLD-01"]
    lines.append(f"{unit} {nprint} {2 * len(layers)} {closed} ")
    lines.append(" ".join(g(v) for v in (perim, tiparea, od, id_, emod, tl, psl)))
    lines.append(f"{g(esl)} {g(eid)}")
    lines.append(f"{g(zfl)} {g(dz)} {ipile} {g(taper)} {itzmeth} {ioffsh} {ireduce}")
    lines.append(" ".join(str(m) for m in methods) + " ")
    lines.append(f"{g(layers[-1]['bottom'])} {g(area)}")
    for l in layers:
        lines += point_lines(l, l["top"], 0)
        lines += point_lines(l, l["bottom"], 1)
    if tzdepths is None:
        lines.append("0")
    else:
        lines.append("1")
        lines.append(str(len(tzdepths)))
        lines += [g(d) + " " for d in tzdepths]
    lines.append(f"{iload} {g(tensfac)}")
    lines.append(f"{idrained} {iplug}")
    lines.append(f"{len(sections)} {isect}")
    lines += [f"{g(d)} {g(a)}" for d, a in sections]
    lines.append(f"{icrit} {g(critdepth)}")
    cpt_lines = [f" {unit} {len(cpt)}"] + [f"  {z:.2E}  {q:.2E}" for z, q in cpt]
    return lines, cpt_lines


def english_sand_clay(**extra):
    base = [layer(0, 15, SAND, 115, phi=30, nq=20, blows=12, fmax=1700, qmax=100000),
            layer(15, 40, CLAY, 110, su=(800, 1400), sur=(400, 700), ysr=1.5, pi=25, iadh=1),
            layer(40, 55, SILT, 60, phi=28, su=(1500, 1800), blows=20),
            layer(55, 90, SAND, 62.6, phi=34, nq=40, blows=30)]
    return base


def si_sand_clay():
    return [layer(0, 5, SAND, 18, phi=32, nq=20, blows=15, fmax=80, qmax=4800),
            layer(5, 12, CLAY, 8, su=(40, 70), sur=(20, 35), ysr=2.0, pi=30, iadh=2),
            layer(12, 30, SAND, 10, phi=36, nq=40, blows=35)]


CPT_EN = [(0.5, 20.0), (5.0, 60.0), (15.0, 90.0), (25.0, 30.0), (40.0, 45.0), (60.0, 150.0), (90.0, 220.0)]
CPT_SI = [(0.5, 1000.0), (4.0, 5000.0), (8.0, 1500.0), (12.0, 2500.0), (20.0, 12000.0), (30.0, 18000.0)]

PROJECTS = {
    "english_open_pipe_api": dict(),
    "english_closed_pipe_all_methods": dict(closed=1, methods=(1, 1, 1, 1, 1, 0, 0, 0, 0), itzmeth=1),
    "english_usace_transfer_stickup": dict(psl=6, tl=66, itzmeth=2, methods=(0, 1, 0, 0, 0, 0, 0, 0, 0)),
    "english_lambda_transfer_tz_print": dict(itzmeth=3, tzdepths=(5, 20, 45.5, 70)),
    "english_user_method": dict(itzmeth=5, methods=(0, 0, 0, 1, 1, 0, 0, 0, 0), user=True),
    "english_tension_steel": dict(iload=1, tensfac=0.7, methods=(1, 1, 1, 1, 0, 0, 0, 0, 0)),
    "english_tension_closed_area": dict(iload=1, tensfac=0.8, closed=1, area=30.0, isect=1, itzmeth=2),
    "english_timber_taper": dict(ipile=2, od=14, id_=0, closed=1, taper=0.4, tl=40, emod=1600000, itzmeth=1),
    "english_concrete_square": dict(ipile=3, perim=64, tiparea=256, od=0, id_=0, closed=1, emod=4000000, itzmeth=4),
    "english_h_pile_plugged": dict(ipile=6, perim=48, tiparea=21.8, od=0, id_=0, iplug=1, emod=29000000),
    "english_enhanced_end_unplugged": dict(esl=10, eid=21, iplug=2, ireduce=1, zfl=4),
    "english_area_table_crit1": dict(isect=2, sections=((0, 36.9), (30, 36.9), (60, 50.0)), icrit=1, nprint=1, dz=2),
    "english_shallow_soil_stop": dict(tl=89),
    "english_offshore_cpt": dict(ioffsh=1, itzmeth=7, methods=(0, 0, 0, 1, 0, 1, 1, 1, 1), cpt=CPT_EN, idrained=1),
    "english_h_pile_tension": dict(ipile=6, perim=48, tiparea=21.8, od=0, id_=0, iload=1, tensfac=0.9),
    "english_tension_buoyant_closed": dict(iload=1, closed=1, area=10.0, isect=1, submerged=True),
    "si_open_pipe_fhwa": dict(si=True, itzmeth=1),
    "si_closed_pipe_usace_crit2": dict(si=True, closed=1, itzmeth=2, icrit=2, critdepth=8, psl=2, tl=24),
    "si_lambda_tension_tz_print": dict(si=True, itzmeth=3, iload=1, tensfac=0.75, tzdepths=(2, 9.5, 15)),
    "si_monotube_taper_user": dict(si=True, ipile=7, taper=0.3, closed=1, itzmeth=5, methods=(1, 0, 0, 0, 1, 0, 0, 0, 0), user=True),
    "si_offshore_uwa_cpt": dict(si=True, ioffsh=1, itzmeth=9, methods=(0, 0, 0, 1, 0, 1, 1, 1, 1), cpt=CPT_SI, psl=3, tl=25),
    "si_offshore_ngi_plugged": dict(si=True, ioffsh=1, itzmeth=6, iplug=1, methods=(1, 1, 1, 1, 0, 1, 0, 0, 0)),
}


def build(name, options):
    options = dict(options)
    si = options.pop("si", False)
    user = options.pop("user", False)
    submerged = options.pop("submerged", False)
    if si:
        layers = si_sand_clay()
        defaults = dict(unit=2, od=610, id_=585, emod=200000000, tl=22, dz=0.5, nprint=4, cpt=())
        if user:
            for l in layers:
                l["fuser"], l["quser"] = 30.0, 3000.0
    else:
        layers = english_sand_clay()
        defaults = dict()
        if user:
            for l in layers:
                l["fuser"], l["quser"] = 600.0, 60000.0
    if submerged:  # water at the ground surface: every unit weight is buoyant
        for l in layers:
            l["gamma"] = min(l["gamma"], 60.0 if not si else 9.0)
    defaults.update(options)
    return project(name.replace("_", " "), layers=layers, **defaults)


def main():
    folder = os.path.join(HERE, "projects")
    os.makedirs(folder, exist_ok=True)
    for name, options in PROJECTS.items():
        lines, cpt = build(name, options)
        for ext, content in ((".vt7d", lines), (".cpt", cpt)):
            with open(os.path.join(folder, name + ext), "w", newline="") as f:
                f.write("".join(line + "\r\n" for line in content))


if __name__ == "__main__":
    main()
