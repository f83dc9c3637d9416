#!/usr/bin/env python3
"""Writes the shipped rows of the reference, norm and settings tables to data/csv/.

Every number below names its source in a comment; data/SOURCES.md sums them up.
Derived columns are computed here by the same rules the program applies when a
row is posted (sections and masses of the section tables, the interpretation
text of the norm rows), so a shipped row reads exactly as if a user had typed it.

Not run by the build: run it by hand and commit its output.
    python3 tools/refdata/make_refdata.py [output-folder]
"""
import math
import os
import sys
from decimal import Decimal

STEEL = 7850.0   # kg/m3
COPPER = 8920.0  # kg/m3

OUT = None


# ---------------------------------------------------------------- formatting

def num(v):
    """A number as the CSV holds it: shortest round-trip text, decimal point, no exponent."""
    if isinstance(v, bool):
        return "1" if v else "0"
    if isinstance(v, int):
        return str(v)
    s = repr(float(v))
    if "e" in s or "E" in s:
        s = format(Decimal(s), "f")
    if s.endswith(".0"):
        s = s[:-2]
    return s


def shown(v):
    """A number as the program displays it: general format, decimal comma."""
    s = "%.15g" % v
    if "e" in s:
        s = format(Decimal(s), "f")
    return s.replace(".", ",")


def cell(v):
    if v is None:
        return ""
    if isinstance(v, str):
        if v == "" or any(c in v for c in ',"\r\n') or v != v.strip():
            return '"' + v.replace('"', '""') + '"'
        return v
    return num(v)


def write(table, fields, rows):
    path = os.path.join(OUT, table + ".csv")
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write(",".join(fields) + "\n")
        for r in rows:
            assert len(r) == len(fields), (table, r)
            f.write(",".join(cell(v) for v in r) + "\n")


def rgb(r, g, b):
    """Windows colour value 0x00BBGGRR."""
    return r | (g << 8) | (b << 16)


def r2(x):
    """Two decimals as the program rounds: x*100 to the nearest integer, ties to even."""
    return round(x * 100) / 100


# ------------------------------------------------------------ climatic zones
# Climatic zones I-IV of the former USSR with the seasonal coefficients of the
# resistivity of homogeneous soil (Инструкция СН 102-76, прил.; reproduced in the
# handbooks of electrical design, e.g. Справочник по проектированию
# электроснабжения, 1990). p/s/m: measured at increased, medium, low moisture.
RAION = [
    # name, Jan from, to, July from, to, ice from, to, V3 p s m, V5 p s m, G10 p s m, G50 p s m
    ("I",   -20, -15, 16, 18, 190, 170, (1.9, 1.7, 1.5), (1.5, 1.4, 1.3), (9.3, 5.5, 4.1), (7.2, 4.5, 3.6)),
    ("II",  -14, -10, 18, 22, 150, 150, (1.7, 1.5, 1.3), (1.4, 1.3, 1.2), (5.9, 3.5, 2.6), (4.8, 3.0, 2.4)),
    ("III", -10,   0, 22, 24, 100, 100, (1.5, 1.3, 1.2), (1.3, 1.2, 1.1), (4.2, 2.5, 2.0), (3.2, 2.0, 1.6)),
    ("IV",    0,   5, 24, 26,   0,   0, (1.3, 1.1, 1.0), (1.2, 1.1, 1.0), (2.5, 1.5, 1.1), (2.2, 1.4, 1.12)),
]


def make_raion():
    fields = ["Raion", "JanTemp1", "JanTemp2", "JuneTemp1", "JuneTemp2", "IceWater1", "IceWater2",
              "V3p", "V3s", "V3m", "V5p", "V5s", "V5m", "G10p", "G10s", "G10m", "G50p", "G50s", "G50m"]
    rows = []
    for r in RAION:
        rows.append(list(r[:7]) + list(r[7]) + list(r[8]) + list(r[9]) + list(r[10]))
    write("raion", fields, rows)


# -------------------------------------------------------------------- soils
# Resistivity ranges and design values of soils and waters as the Russian
# electrical handbooks tabulate them (e.g. Справочник по электроснабжению и
# электрооборудованию, т. 2; Долин П.А., Основы техники безопасности в
# электрических установках). Bentonite and backfill are engineering estimates.
SOILS = [
    # name, PMin, PMax, PDefault, colour, offered
    ("глина", 8, 70, 40, rgb(170, 110, 70), True),
    ("суглинок", 40, 150, 100, rgb(190, 140, 90), True),
    ("супесь", 150, 400, 300, rgb(215, 185, 130), True),
    ("песок", 400, 1000, 700, rgb(240, 220, 150), True),
    ("чернозем", 9, 53, 20, rgb(70, 55, 45), True),
    ("садовая земля", 30, 60, 40, rgb(110, 85, 60), True),
    ("торф", 10, 30, 20, rgb(95, 70, 45), True),
    ("известняк", 1000, 5000, 2000, rgb(220, 220, 200), True),
    ("каменистый грунт", 500, 800, 600, rgb(160, 150, 140), True),
    ("скальный грунт", 2000, 100000, 4000, rgb(120, 120, 125), True),
    ("гравий", 1000, 5000, 3000, rgb(175, 170, 160), True),
    ("насыпной грунт", 50, 500, 200, rgb(185, 160, 130), True),
    ("бентонит", 1, 5, 2.5, rgb(200, 200, 170), True),
    ("вода речная", 10, 100, 50, rgb(120, 170, 230), True),
    ("вода морская", 0.2, 1, 1, rgb(60, 110, 200), True),
    ("вода грунтовая", 20, 70, 50, rgb(140, 190, 230), True),
    ("вода прудовая", 40, 50, 50, rgb(110, 160, 170), True),
]

# Spin steps of resistivity: each decade gets steps of a tenth, a hundredth...
RO_INC = [
    (0, 1, 0.1, 0.05, 0.01),
    (1, 10, 1, 0.5, 0.1),
    (10, 100, 10, 5, 1),
    (100, 1000, 100, 10, 1),
    (1000, 10000, 1000, 100, 10),
    (10000, 1000000, 10000, 1000, 100),
]


def make_soils():
    write("P_udel", ["Grunt", "PMin", "PMax", "PDefault", "GruntColor", "Vkl"],
          [[n, a, b, d, c, v] for n, a, b, d, c, v in SOILS])
    write("ro_inc", ["Kod", "MinValue", "MaxValue", "Inc1", "Inc2", "Inc3"],
          [[i + 1] + list(r) for i, r in enumerate(RO_INC)])
    for n, a, b, d, _, _ in SOILS:
        assert a <= d <= b, n
        assert sum(1 for r in RO_INC if r[0] < b <= r[1]) == 1, n


# ---------------------------------------------------------------- sections
def m(v_mm):
    """Millimetres to metres, as a clean decimal."""
    return float(Decimal(str(v_mm)) / 1000)


def round_section(d):
    return round(d * d * math.pi / 4 * 1e6)


def round_mass(d, rho):
    return r2(d * d * math.pi / 4 * rho)


ST_KRUG = [10, 12, 14, 16, 18, 20, 22, 25, 28, 30, 32, 36, 40]       # ГОСТ 2590-2006
ST_KVAD = [10, 12, 14, 16, 18, 20, 22, 25]                            # ГОСТ 2591-2006
ST_POLOS = [(25, 4), (30, 4), (40, 4), (40, 5), (50, 4), (50, 5), (50, 6),
            (60, 5), (60, 6), (80, 6), (80, 8), (100, 8), (100, 10)]  # ГОСТ 103-2006
# ГОСТ 3262-75: outer diameter x wall; one wall per diameter (the table is located
# by its diameter): the reinforced wall where the ordinary one is below 3.5 mm.
ST_TRUBA = [(33.5, 4.0), (42.3, 4.0), (48.0, 3.5), (60.0, 3.5), (75.5, 4.0), (88.5, 4.0), (114.0, 4.5)]
# ГОСТ 8509-93 equal-leg angles: leg, thickness, inner radius r (mm), area (mm2) of the standard.
ST_UGLOV = [(25, 4, 3.5, 186), (32, 4, 4.5, 243), (40, 4, 5, 308), (40, 5, 5, 379),
            (45, 4, 5, 348), (45, 5, 5, 429), (50, 4, 5.5, 389), (50, 5, 5.5, 480),
            (50, 6, 5.5, 569), (63, 5, 7, 613), (63, 6, 7, 728), (70, 6, 8, 815),
            (75, 6, 9, 878), (80, 6, 9, 938)]
# ГОСТ 10704-91 electric-welded pipes, walls usual for buried pipelines.
TRUBOPROV = [(57, 3.5), (76, 3.5), (89, 3.5), (108, 4), (133, 4), (159, 4.5), (219, 6),
             (273, 7), (325, 8), (377, 9), (426, 9), (530, 8), (630, 9), (720, 10),
             (820, 10), (1020, 12), (1220, 14), (1420, 16)]
ST_KRUG_CU = [12.7, 14.2, 16, 17.2, 20]      # copper-bonded rods: 1/2", 5/8", 16 mm, 3/4", 20 mm
ST_KRUG_NZH = [10, 12, 14, 16, 18, 20]       # stainless round bar, ГОСТ 2590 sizes
ST_KRUG_ZN = [10, 12, 14, 16, 18, 20]        # hot-dip galvanised round bar
ST_POLOS_ZN = [(30, 3), (40, 3), (25, 4), (30, 4), (40, 4), (40, 5), (50, 5)]
CU_KRUG = [12, 14, 16, 18, 20]               # copper round bar
CU_POLOS = [(20, 2.5), (25, 2), (25, 3), (30, 3), (30, 4), (40, 4), (40, 5), (50, 5)]

# The size texts of every construction (the values as displayed, joined by "x").
SIZES = {}


def round_rows(table, diams, rho, order):
    rows = []
    texts = []
    for dm in diams:
        d = m(dm)
        sech = round_section(d)
        massa = round_mass(d, rho)
        rows.append({"Diam": d, "Sech": sech, "Massa": massa})
        texts.append(shown(d))
    write(table, order, [[r[k] for k in order] for r in rows])
    return texts


def strip_rows(table, sizes, rho, order):
    rows = []
    texts = []
    for bm, tm in sizes:
        b, t = m(bm), m(tm)
        rows.append({"Shir": b, "Tol": t, "Sech": round(b * t * 1e6), "Massa": r2(b * t * rho)})
        texts.append(shown(b) + "x" + shown(t))
    write(table, order, [[r[k] for k in order] for r in rows])
    return texts


def make_sections():
    SIZES["сталь круглая"] = round_rows("st_krug", ST_KRUG, STEEL, ["Diam", "Sech", "Massa"])
    SIZES["сталь круглая омедненная"] = round_rows("st_krug_cu", ST_KRUG_CU, STEEL, ["Diam", "Massa", "Sech"])
    SIZES["сталь круглая нержавеющая"] = round_rows("st_krug_nzh", ST_KRUG_NZH, STEEL, ["Diam", "Massa", "Sech"])
    SIZES["сталь круглая оцинкованная"] = round_rows("st_krug_zn", ST_KRUG_ZN, STEEL, ["Diam", "Massa", "Sech"])
    SIZES["медь круглая"] = round_rows("cu_krug", CU_KRUG, COPPER, ["Diam", "Massa", "Sech"])

    rows = []
    SIZES["сталь квадратная"] = []
    for am in ST_KVAD:
        a = m(am)
        rows.append([a, round(a * a * 1e6), r2(a * a * STEEL)])
        SIZES["сталь квадратная"].append(shown(a))
    write("st_kvad", ["Storona", "Sech", "Massa"], rows)

    SIZES["сталь полосовая"] = strip_rows("st_polos", ST_POLOS, STEEL, ["Shir", "Tol", "Sech", "Massa"])
    SIZES["сталь полосовая оцинкованная"] = strip_rows("st_polos_zn", ST_POLOS_ZN, STEEL,
                                                        ["Shir", "Tol", "Massa", "Sech"])
    SIZES["медь полосовая"] = strip_rows("cu_polos", CU_POLOS, COPPER, ["Shir", "Tol", "Massa", "Sech"])

    rows = []
    SIZES["сталь трубчатая"] = []
    for dm, tm in ST_TRUBA:
        d, t = m(dm), m(tm)
        rows.append([d, t, r2((d * d - (d - 2 * t) ** 2) * math.pi / 4 * STEEL)])
        SIZES["сталь трубчатая"].append(shown(d))
    write("st_truba", ["Diam", "Tol", "Massa"], rows)

    rows = []
    SIZES["сталь угловая"] = []
    for bm, tm, r, area in ST_UGLOV:
        # The standard's area agrees with t(2b - t) + 0.2146 (r^2 - 2 r1^2), r1 = r/3.
        formula = tm * (2 * bm - tm) + 0.2146 * (r * r - 2 * (r / 3) ** 2)
        assert abs(formula - area) < 1.0, (bm, tm, formula, area)
        b, t = m(bm), m(tm)
        rows.append([b, t, area, r2(area / 1e6 * STEEL)])
        SIZES["сталь угловая"].append(shown(b) + "x" + shown(b) + "x" + shown(t))
    write("st_uglov", ["Shir", "Tol", "Sech", "Massa"], rows)

    write("truboprov", ["Diam", "Tol"], [[m(d), m(t)] for d, t in TRUBOPROV])


# ------------------------------------------------------------ corrosivity
# Classes of soil corrosivity to carbon steel by resistivity: ГОСТ 9.602-2016,
# табл. 1 (высокая до 20, средняя 20..50, низкая свыше 50 Ом м). Constructions:
# the measures of ПУЭ гл. 1.7 against corrosion (larger sections, zinc or copper
# coatings) with sizes not below ПУЭ табл. 1.7.4.
KORGRUNT = [
    ("низкая", 50, 1000000, {
        "вертикальный": {
            "рекомендуется": [("сталь круглая", [16, 18, 20]), ("сталь угловая", [(50, 5), (63, 6)])],
            "допускается": [("сталь трубчатая", [48.0, 60.0]), ("сталь круглая оцинкованная", [16]),
                            ("сталь круглая омедненная", [14.2, 17.2])],
        },
        "горизонтальный": {
            "рекомендуется": [("сталь полосовая", [(40, 4), (50, 4)]), ("сталь круглая", [10, 12])],
            "допускается": [("сталь полосовая оцинкованная", [(40, 4)]), ("сталь квадратная", [10, 12])],
        },
    }),
    ("средняя", 20, 50, {
        "вертикальный": {
            "рекомендуется": [("сталь круглая оцинкованная", [16, 18]), ("сталь круглая", [18, 20])],
            "допускается": [("сталь круглая омедненная", [14.2, 17.2]), ("сталь угловая", [(63, 6)])],
        },
        "горизонтальный": {
            "рекомендуется": [("сталь полосовая оцинкованная", [(40, 4), (40, 5)]),
                              ("сталь полосовая", [(50, 5), (60, 6)])],
            "допускается": [("медь полосовая", [(30, 4)]), ("сталь круглая", [14, 16])],
        },
    }),
    ("высокая", 0, 20, {
        "вертикальный": {
            "рекомендуется": [("сталь круглая омедненная", [14.2, 17.2]),
                              ("сталь круглая нержавеющая", [16, 18])],
            "допускается": [("сталь круглая оцинкованная", [18, 20]), ("медь круглая", [16])],
        },
        "горизонтальный": {
            "рекомендуется": [("медь полосовая", [(30, 4), (40, 4)]),
                              ("сталь полосовая оцинкованная", [(40, 5), (50, 5)])],
            "допускается": [("медь круглая", [12]), ("сталь полосовая", [(60, 6)])],
        },
    }),
]


def size_text(construct, size):
    if construct == "сталь угловая":
        b, t = size
        return shown(m(b)) + "x" + shown(m(b)) + "x" + shown(m(t))
    if isinstance(size, tuple):
        return shown(m(size[0])) + "x" + shown(m(size[1]))
    return shown(m(size))


def make_korgrunt():
    k0, k1, k2, k3, k4 = [], [], [], [], []
    for name, pmin, pmax, kinds in KORGRUNT:
        k0.append([len(k0) + 1, name, pmin, pmax])
        for vid, statuses in kinds.items():
            k1.append([len(k1) + 1, k0[-1][0], vid])
            for status, constructs in statuses.items():
                k2.append([len(k2) + 1, k1[-1][0], status])
                for construct, sizes in constructs:
                    k3.append([len(k3) + 1, k2[-1][0], construct])
                    for s in sizes:
                        text = size_text(construct, s)
                        assert text in SIZES[construct], (construct, text)
                        k4.append([len(k4) + 1, k3[-1][0], text])
    write("korgrunt0", ["Kod", "Name", "Pmin", "Pmax"], k0)
    write("korgrunt1", ["Kod", "Kod0", "Vid"], k1)
    write("korgrunt2", ["Kod", "Kod0", "Status"], k2)
    write("korgrunt3", ["Kod", "Kod0", "Construct"], k3)
    write("korgrunt4", ["Kod", "Kod0", "Razmer"], k4)


# ------------------------------------------------------------------ coatings
# Kinds and variants of the protection of buried concrete surfaces after
# СП 28.13330.2017 (СНиП 2.03.11-85); the insulation resistances Rи are
# engineering estimates (see SOURCES.md).
COATINGS = [
    ("Обмазочная битумная изоляция", [
        (None, "2", 1, 10, "слабоагрессивная"),
        (None, "3", 2, 20, "среднеагрессивная"),
    ]),
    ("Лакокрасочное покрытие (эпоксидные, полиуретановые эмали)", [
        (None, "3", 1, 30, "слабоагрессивная"),
        (None, "4", 2, 50, "среднеагрессивная"),
    ]),
    ("Полимерная мастика (эпоксидная, полиуретановая)", [
        (1, None, 2, 50, "среднеагрессивная"),
        (2, None, 3, 100, "сильноагрессивная"),
    ]),
    ("Оклеечная изоляция (рулонные битумно-полимерные материалы)", [
        (4, None, 2, 100, "среднеагрессивная"),
        (8, None, 3, 200, "сильноагрессивная"),
    ]),
]


def make_coatings():
    p0, p1 = [], []
    for vid, variants in COATINGS:
        p0.append([len(p0) + 1, vid])
        for tol, sloev, var, ri, sreda in variants:
            assert (tol is None) != (sloev is None)
            p1.append([len(p1) + 1, p0[-1][0], tol, sloev, var, ri, sreda])
    write("pokrutie0", ["Kod", "Vid"], p0)
    write("pokrutie1", ["Kod", "Kod0", "Tol", "Sloev", "Var", "Ri", "Sreda"], p1)


# ------------------------------------------------------- objects and products
SPR_OBJ = [
    ("Здание", 24, 12, "прямоугольная"),
    ("Здание ОПУ", 12, 6, "прямоугольная"),
    ("Комплектная трансформаторная подстанция", 4.5, 2.5, "прямоугольная"),
    ("Трансформатор силовой", 3, 2, "прямоугольная"),
    ("Ячейка КРУН", 1.5, 3, "прямоугольная"),
    ("Опора ВЛ", 1, 1, "прямоугольная"),
    ("Прожекторная мачта", 1, 1, "эллипсоидная"),
    ("Резервуар", 10, 10, "эллипсоидная"),
    ("Колодец", 1, 1, "эллипсоидная"),
]

# ERICO chemical ground rods: the published lengths 10, 12, 15 and 20 ft.
CHEM_FEET = [10, 12, 15, 20]

# Hakel electrolytic electrodes: diameters, lengths and materials of the
# manufacturer's range; codes and masses are ours (see SOURCES.md).
HAK_MATERIAL = {"N": "сталь нержавеющая", "Z": "сталь оцинкованная", "C": "медь"}
HAK_VERT = [("N", 54, 3), ("N", 54, 6), ("N", 76, 3), ("N", 76, 6), ("N", 219, 9),
            ("Z", 54, 3), ("Z", 54, 6), ("Z", 60, 3), ("Z", 60, 6),
            ("C", 54, 3), ("C", 54, 6)]
HAK_GOR = [("N", 54, 3), ("N", 54, 6), ("N", 76, 3), ("N", 76, 6),
           ("Z", 60, 3), ("Z", 60, 6), ("C", 54, 3), ("C", 54, 6)]
HAK_RISER = 0.5  # vertical part of a horizontal electrode, m
DENSITY = {"N": 7900.0, "Z": STEEL, "C": COPPER}
FILL_DENSITY = 1200.0  # bulk density of the electrolyte salt filling, kg/m3


def hakel_mass(mat, d_mm, length):
    d = d_mm / 1000.0
    wall = 0.002 if d_mm < 100 else 0.006
    shell = (d * d - (d - 2 * wall) ** 2) * math.pi / 4 * DENSITY[mat]
    fill = (d - 2 * wall) ** 2 * math.pi / 4 * FILL_DENSITY
    return round((shell + fill) * length, 1)


# Foundations. Piles: ГОСТ 19804-2012 marks С<length dm>.<section cm>.
PILES = [(3, 30), (6, 30), (8, 30), (10, 30), (12, 30), (8, 35), (10, 35), (12, 35), (14, 40), (16, 40)]
# Prefabricated footings of overhead-line supports (marks of series 3.407-115):
# full height h, stem c, plate a x b, plate height d; approximate, see SOURCES.md.
FOOTINGS = [("Ф1-А", 2.2, 0.3, 1.2, 1.2, 0.3), ("Ф2-А", 2.7, 0.35, 1.8, 1.8, 0.35),
            ("Ф3-А", 2.7, 0.4, 2.1, 2.1, 0.4), ("Ф4-А", 3.0, 0.4, 2.4, 2.4, 0.45),
            ("Ф5-А", 3.0, 0.45, 2.7, 2.7, 0.5), ("Ф6-А", 3.5, 0.5, 3.0, 3.0, 0.5)]


def make_products():
    write("spr_obj", ["Kod", "Name", "Dlina", "Shir", "Forma"],
          [[i + 1] + list(r) for i, r in enumerate(SPR_OBJ)])
    write("ChemVert", ["L", "Ld"], [[round(ft * 0.3048, 2), ft] for ft in CHEM_FEET])
    write("HakVert", ["Name", "Material", "D", "L", "Massa"],
          [["ЭЛ-В-%s%d-%d" % (mat, d, l), HAK_MATERIAL[mat], m(d), l, hakel_mass(mat, d, l)]
           for mat, d, l in HAK_VERT])
    write("HakGoriz", ["Name", "Material", "D", "L", "Lv", "Massa"],
          [["ЭЛ-Г-%s%d-%d" % (mat, d, l), HAK_MATERIAL[mat], m(d), l, HAK_RISER,
            hakel_mass(mat, d, l + HAK_RISER)] for mat, d, l in HAK_GOR])
    piles = [["С%d.%d" % (l * 10, c), l, c / 100.0] for l, c in PILES]
    write("sv_fund", ["Kod", "Marka", "Dlina", "Diam"], [[i + 1] + r for i, r in enumerate(piles)])
    write("sv_fund1", ["Kod", "Marka", "Dlina", "Diam"], [[i + 1] + r for i, r in enumerate(piles)])
    fields = ["Kod", "Marka", "DlinaSt", "DiamSt", "DlinaPl", "ShirPl", "VusPl"]
    write("sb_fund", fields, [[i + 1] + list(r) for i, r in enumerate(FOOTINGS)])
    write("sb_fund1", fields, [[i + 1] + list(r) for i, r in enumerate(FOOTINGS)])


# -------------------------------------------------------------------- norms
SOURCE_NAME = "ПУЭ, 7-е издание"
INF = None


def resistivity_part(pmin, pmax):
    if pmin == 0 and pmax is not None:
        return "р<=" + shown(pmax) + " Ом м"
    if pmin > 0 and pmax is not None:
        return shown(pmin) + "<р<=" + shown(pmax) + " Ом м"
    if pmin != 0 and pmax is None:
        return "р>" + shown(pmin) + " Ом м"
    return ""


def power_part(smin, smax):
    if smin == 0 and smax is not None:
        return "S<=" + shown(smax) + " кВА"
    if smin > 0 and smax is not None:
        return shown(smin) + "<S<=" + shown(smax) + " кВА"
    if smin != 0 and smax is None:
        return "S>" + shown(smin) + " кВА"
    return ""


def condition(parts):
    parts = [p for p in parts if p]
    if not parts:
        return ""
    return "при " + " и ".join(parts) + " --> "


def r_or_k(r, k):
    return shown(r) + " Ом" if r is not None else shown(k) + "*p, Ом"


def prim(text):
    return text[:100]


# ПУЭ-7 п. 1.7.90 (0,5 Ом) with п. 1.7.109: above 500 Ом м the norm may be raised
# 0,002·p times, at most tenfold.
AFTER1_EZN = [(0, 500, 0.5, None), (500, 5000, None, 0.001), (5000, INF, 5, None)]
# ПУЭ-7 п. 1.7.96: R <= 250/I, not above 10 Ом; п. 1.7.109 raises it 0,002·p
# times above 500 Ом м (at most tenfold). The cap of a bracket is taken at its
# lower end, so the table never allows more than the rules.
AFTER1_IN = [(0, 500, 10, 250, False), (500, 1000, 10, 0.5, True), (1000, 2000, 20, 0.5, True),
             (2000, 3000, 40, 0.5, True), (3000, 4000, 60, 0.5, True), (4000, 5000, 80, 0.5, True),
             (5000, INF, 100, 2500, False)]
# ПУЭ-7 п. 1.7.101 and п. 1.7.103: 2, 4, 8 Ом (each repeated grounding 15, 30,
# 60 Ом, all of them 5, 10, 20 Ом) at 660/380, 380/220, 220/127 В; above 100 Ом м
# the norms grow 0,01·p times, at most tenfold.
ULIN = [("660/380", 2, 15, 5), ("380/220", 4, 30, 10), ("220/127", 8, 60, 20)]
# ПУЭ-7 п. 1.7.104: IT up to 1 kV: 4 Ом, 10 Ом at a power up to 100 кВА;
# п. 1.7.109 above 500 Ом м.
BEF1_IN = [(0, 500, 0, 100, 10, None), (0, 500, 100, INF, 4, None),
           (500, 5000, 0, 100, None, 0.02), (500, 5000, 100, INF, None, 0.008),
           (5000, INF, 0, 100, 100, None), (5000, INF, 100, INF, 40, None)]
# Grounded objects: ПУЭ-7 п. 2.5.129 with табл. 2.5.19 (supports of lines above
# 1 kV), п. 2.5.129 (3-20 kV supports in unpopulated areas) and п. 2.4.46
# (lightning protection of supports of lines up to 1 kV).
OP_VL = [
    ("Опоры ВЛ напряжением выше 1 кВ", [(0, 100, 10, None, None), (100, 500, 15, None, None),
                                        (500, 1000, 20, None, None), (1000, 5000, 30, None, None),
                                        (5000, INF, None, None, 0.006)]),
    ("Опоры ВЛ 3-20 кВ в ненаселенной местности", [(0, 100, 30, None, None),
                                                   (100, INF, None, None, 0.3)]),
    ("Опоры ВЛ напряжением до 1 кВ (защита от грозовых перенапряжений)", [(0, INF, 30, None, None)]),
]
# Allowed touch voltage, ГОСТ 12.1.038-82 (to which ПУЭ-7 п. 1.7.91 refers):
# табл. 3 for installations above 1 kV with grounded neutral, табл. 2 for the others.
UPR_DOP = [(0.08, 500), (0.1, 500), (0.2, 400), (0.5, 200), (0.7, 130), (1, 100), (1.01, 65), (5, 65)]
UPR_DOP1 = [(0.08, 550), (0.1, 340), (0.2, 160), (0.3, 135), (0.4, 120), (0.5, 105), (0.6, 95),
            (0.7, 85), (0.8, 75), (0.9, 70), (1, 60), (1.01, 20), (5, 20)]


def isolated_text(r, k, p, ending):
    if p:
        return "Rдоп = " + shown(k) + "*p/I, но не более " + shown(r) + ending
    return "Rдоп = " + shown(k) + "/I, но не более " + shown(r) + ending


def make_norms():
    write("sRdopVar", ["Kod", "VarName"], [[1, SOURCE_NAME]])

    rows = []
    for pmin, pmax, r, k in AFTER1_EZN:
        text = condition([resistivity_part(pmin, pmax)]) + "Rдоп = " + r_or_k(r, k)
        rows.append([len(rows) + 1, 1, pmin, pmax, r, k, prim(text)])
    write("after1_ezn", ["Kod", "Kod0", "Pmin", "Pmax", "R", "K", "Prim"], rows)

    for table, ending in (("after1_in", " Ом"), ("befaf1_in", "  Ом")):
        rows = []
        for pmin, pmax, r, k, p in AFTER1_IN:
            text = condition([resistivity_part(pmin, pmax)]) + isolated_text(r, k, p, ending)
            rows.append([len(rows) + 1, 1, pmin, pmax, r, k, p, prim(text)])
        write(table, ["Kod", "Kod0", "Pmin", "Pmax", "R", "K", "P", "Prim"], rows)

    rows, prows = [], []
    for ulin, r, r1, rall in ULIN:
        volt = "Uлин=" + ulin + " B"
        for pmin, pmax, factor in ((0, 100, None), (100, 1000, 0.01), (1000, INF, 10)):
            cond = condition([resistivity_part(pmin, pmax), volt])
            if factor is None:
                R, K, R1, K1, RA, KA = r, None, r1, None, rall, None
            elif factor == 10:
                R, K, R1, K1, RA, KA = r * 10, None, r1 * 10, None, rall * 10, None
            else:
                R, K = None, round(r * factor, 6)
                R1, K1 = None, round(r1 * factor, 6)
                RA, KA = None, round(rall * factor, 6)
            rows.append([len(rows) + 1, 1, pmin, pmax, ulin, R, K, prim(cond + "Rдоп = " + r_or_k(R, K))])
            ptext = cond + "Rдоп = " + r_or_k(R1, K1) + "; Rобщ = " + r_or_k(RA, KA)
            prows.append([len(prows) + 1, 1, pmin, pmax, ulin, R1, K1, RA, KA, prim(ptext)])
    write("before1_zn", ["Kod", "Kod0", "Pmin", "Pmax", "Ulin", "R", "K", "Prim"], rows)
    write("p_bef1_zn", ["Kod", "Kod0", "Pmin", "Pmax", "Ulin", "R1", "K1", "R", "K", "Prim"], prows)

    rows = []
    for pmin, pmax, smin, smax, r, k in BEF1_IN:
        text = condition([resistivity_part(pmin, pmax), power_part(smin, smax)]) + "Rдоп = " + r_or_k(r, k)
        rows.append([len(rows) + 1, 1, pmin, pmax, smin, smax, r, k, prim(text)])
    write("bef1_in", ["Kod", "Kod0", "Pmin", "Pmax", "Smin", "Smax", "R", "K", "Prim"], rows)

    objs, norms = [], []
    for name, brackets in OP_VL:
        objs.append([len(objs) + 1, 1, name])
        for pmin, pmax, r, r0, k in brackets:
            if r is not None:
                formula = "Rдоп = " + shown(r) + " Ом"
            elif r0 is not None:
                formula = "Rдоп = " + shown(r0) + "+" + shown(k) + "*(p-" + shown(pmin) + "), Ом"
            else:
                formula = "Rдоп = " + shown(k) + "*p, Ом"
            text = condition([resistivity_part(pmin, pmax)]) + formula
            norms.append([len(norms) + 1, objs[-1][0], pmin, pmax, r, r0, k, prim(text)])
    write("op_VL0", ["Kod", "Kod0", "Name"], objs)
    write("op_VL1", ["Kod", "Kod0", "Pmin", "Pmax", "R", "R0", "K", "Prim"], norms)

    write("Upr_dop", ["Tv", "Upr_dop"], [list(r) for r in UPR_DOP])
    write("Upr_dop1", ["Tv", "Upr_dop"], [list(r) for r in UPR_DOP1])


# ----------------------------------------------------------------- settings
CL = {  # Windows colour constants
    "red": 0x0000FF, "green": 0x008000, "blue": 0xFF0000, "fuchsia": 0xFF00FF,
    "navy": 0x800000, "maroon": 0x000080, "olive": 0x008080, "purple": 0x800080,
    "teal": 0x808000, "lime": 0x00FF00, "aqua": 0xFFFF00, "gray": 0x808080,
}

PARAMS = [
    ("Grunt", "суглинок"), ("PK", 1),
    ("ConstructV", "сталь круглая"), ("RazmerV", "0,016"),
    ("ConstructG", "сталь полосовая"), ("RazmerG", "0,04x0,004"),
    ("SourceRdop", SOURCE_NAME), ("KorGrunt", 0), ("Raion", "II"),
    ("TipEU", "напряжением до 1 кВ с заземленной нейтралью"),
    ("Iz", None), ("Ulin", "380/220"), ("S", None), ("P", 100), ("Rsu", None),
    ("Rdop", 4), ("Rtreb", 4),
    ("KrugMinDiam", 10), ("KvadMinStor", 10), ("PolosMinTol", 4), ("PolosMinSech", 100),
    ("UgolMinTol", 4), ("UgolMinSech", 100), ("TrubMinTol", 3.5), ("TrubMinDiam", 32),
    ("Grunt_2sloy_Verh", "супесь"), ("PK_2sloy_Verh", 1),
    ("Grunt_2sloy_Niz", "глина"), ("PK_2sloy_Niz", 1),
    ("Grunt_Nap_Main", "суглинок"), ("PK_Nap_Main", 1),
    ("Grunt_Nap_Nap", "бентонит"), ("PK_Nap_Nap", 1),
    ("Grunt_Nas_Main", "суглинок"), ("PK_Nas_Main", 1),
    ("Grunt_Nas_Nas", "насыпной грунт"), ("PK_Nas_Nas", 1),
    ("Grunt_NSloy_Nap", "бентонит"), ("PK_NSloy_Nap", 1),
    ("SinhrUdel", 0), ("SinhrSloy", 0), ("SinhrNap", 0), ("SinhrNas", 0), ("SinhrNSloyNap", 0),
    ("SinhrNSloy2Sloy", 0), ("SinhrNSloy2SloyGrunt", 0), ("SinhrNSloy2SloyZazem", 0),
    ("Kor_1Sloy_Nap", 1), ("Kor_1Sloy_Nas", 1), ("Kor_NSloy_Nap", 1),
    ("StKrugCuMinDiam", 10), ("StKrugNzhMinDiam", 10), ("StKrugZnMinDiam", 10),
    ("StPolosZnMinTol", 3), ("StPolosZnMinSech", 90),
    ("CuKrugMinDiam", 12), ("CuPolosMinTol", 2), ("CuPolosMinSech", 50),
    ("KHrasVert", 1.3), ("HrasMaxVertSet", False), ("DecRoFormulaVert", 1), ("IncRoFormulaVert", 0),
    ("KHrasGor", 0.2), ("KHrasGorHakel", 0.3),
    ("HrasMaxGor", 10), ("HrasMaxGorLuch", 10), ("HrasMaxGorSet", 10),
    ("DecRoFormulaGor", 1), ("IncRoFormulaGor", 0),
    ("GraphicDiamVertMin", 4), ("GraphicDiamNapMin", 10),
    ("Graphic_dLa_Def", 0.15), ("Graphic_Da_Def", 0.25), ("GraphicGruntRoUdel", 0),
    ("GraphicGorZazDlinaMax", 400), ("GraphicGorLuchDlinaMax", 200), ("GraphicLuchInColor", True),
    ("GraphicLuchColor1", CL["red"]), ("GraphicLuchColor2", CL["blue"]), ("GraphicLuchColor3", CL["green"]),
    ("GraphicLuchColor4", CL["fuchsia"]), ("GraphicLuchColor5", CL["navy"]), ("GraphicLuchColor6", CL["maroon"]),
    ("GraphicLuchColor7", CL["olive"]), ("GraphicLuchColor8", CL["purple"]), ("GraphicLuchColor9", CL["teal"]),
    ("GraphicLuchColor10", CL["lime"]), ("GraphicLuchColor11", CL["aqua"]), ("GraphicLuchColor12", CL["gray"]),
    ("GraphicModelColor1", rgb(255, 235, 190)), ("GraphicModelColor2", rgb(200, 170, 130)),
    ("GraphicGruntRoUdelV_or_G", 0), ("MinNvManyRyad", 6), ("SelectKIManyRyad", "контур"),
    ("Grunt_Elektrolit_Nap", "бентонит"), ("PK_Elektrolit_Nap", 1), ("AllowTwoRyad", True),
    ("PlanFontName", "MS Sans Serif"), ("PlanFontSize", 8),
    ("KrivFontName", "Small Fonts"), ("KrivFontSize", 6),
    ("KartaFontName", "Small Fonts"), ("KartaFontSize", 6),
]

# Ten equal levels of U/Uз from blue (far away) to red (at the electrode).
U_COLORS = [rgb(0, 0, 160), rgb(0, 60, 255), rgb(0, 160, 255), rgb(0, 220, 220), rgb(0, 200, 100),
            rgb(150, 230, 0), rgb(255, 255, 0), rgb(255, 180, 0), rgb(255, 100, 0), rgb(220, 0, 0)]


def make_settings():
    write("params", [f for f, _ in PARAMS], [[v for _, v in PARAMS]])
    soils = {s[0] for s in SOILS}
    for f, v in PARAMS:
        if f.startswith("Grunt"):
            assert v in soils, (f, v)
    assert dict(PARAMS)["RazmerV"] in SIZES[dict(PARAMS)["ConstructV"]]
    assert dict(PARAMS)["RazmerG"] in SIZES[dict(PARAMS)["ConstructG"]]
    assert dict(PARAMS)["Raion"] in {r[0] for r in RAION}
    write("u_color", ["Kod", "MinU", "MaxU", "UColor"],
          [[i + 1, round(i / 10, 1), round((i + 1) / 10, 1), c] for i, c in enumerate(U_COLORS)])


def main():
    global OUT
    here = os.path.dirname(os.path.abspath(__file__))
    OUT = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "..", "data", "csv")
    os.makedirs(OUT, exist_ok=True)
    make_raion()
    make_soils()
    make_sections()
    make_korgrunt()
    make_coatings()
    make_products()
    make_norms()
    make_settings()
    print("reference tables written to", os.path.normpath(OUT))


if __name__ == "__main__":
    main()
