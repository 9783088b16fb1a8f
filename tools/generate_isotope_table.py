#!/usr/bin/python3
"""Writes platform/composition/IsotopeTableData.h, the isotope table of the
composition engine: every element with a natural isotopic composition, each
isotope with its exact mass, natural abundance and the valence used for the
ring-and-double-bond equivalent.

Masses and abundances come from the Debian package python3-periodictable
(its NIST compilation); the build does not need the package, only this
script does. Run from anywhere:

    apt-get install python3-periodictable
    /usr/bin/python3 tools/generate_isotope_table.py

The isotopes of the ten elements the table held first keep the values of the
newer evaluation they were taken from (KEPT below), since the package's
compilation is older.
"""

from decimal import Decimal
import os
import subprocess
import sys

import periodictable

PACKAGE = "python3-periodictable"
OUTPUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "platform", "composition",
                      "IsotopeTableData.h")

# Masses (u) and abundances (mole fraction) of the newer evaluation: masses of
# the 2016 and 2020 Atomic Mass Evaluations (they agree for these), isotopic
# compositions of the IUPAC Commission on Isotopic Abundances and Atomic
# Weights, 2013.
KEPT = {
    ("H", 1): (1.00782503223, 0.999885),
    ("H", 2): (2.01410177812, 0.000115),
    ("C", 12): (12.0, 0.9893),
    ("C", 13): (13.00335483507, 0.0107),
    ("N", 14): (14.00307400443, 0.99636),
    ("N", 15): (15.00010889888, 0.00364),
    ("O", 16): (15.99491461957, 0.99757),
    ("O", 17): (16.99913175650, 0.00038),
    ("O", 18): (17.99915961286, 0.00205),
    ("F", 19): (18.99840316273, 1.0),
    ("Na", 23): (22.9897692820, 1.0),
    ("P", 31): (30.97376199842, 1.0),
    ("S", 32): (31.9720711744, 0.9499),
    ("S", 33): (32.9714589098, 0.0075),
    ("S", 34): (33.967867004, 0.0425),
    ("S", 36): (35.96708071, 0.0001),
    ("Cl", 35): (34.968852682, 0.7576),
    ("Cl", 37): (36.965902602, 0.2424),
    ("Br", 79): (78.9183376, 0.5069),
    ("Br", 81): (80.9162897, 0.4931),
}

# Valence of each element for the ring-and-double-bond equivalent, by group.
# The lines of this table are written beside the table as its comment.
VALENCE_GROUPS = [
    ("group 1 and hydrogen: 1", 1, "H Li Na K Rb Cs"),
    ("group 2: 2", 2, "Be Mg Ca Sr Ba"),
    ("group 3 and the lanthanides: 3, their common ions", 3,
     "Sc Y La Ce Pr Nd Sm Eu Gd Tb Dy Ho Er Tm Yb Lu"),
    ("actinides: Th 4, Pa 5, U 6, their common oxidation states", None, "Th:4 Pa:5 U:6"),
    ("group 4: 4", 4, "Ti Zr Hf"),
    ("group 5: 5", 5, "V Nb Ta"),
    ("group 6: 6, but chromium 3 (its common ion)", 6, "Cr:3 Mo W"),
    ("group 7: 7, but manganese 2 (its common ion)", 7, "Mn:2 Re"),
    ("group 8: 2, the iron(II) of heme and ferrocene", 2, "Fe Ru Os"),
    ("group 9: 3, the cobalt(III) of cobalamin", 3, "Co Rh Ir"),
    ("group 10: 2, the platinum(II) of cisplatin", 2, "Ni Pd Pt"),
    ("group 11: 1, but copper 2 (its common ion)", 1, "Cu:2 Ag Au"),
    ("group 12: 2", 2, "Zn Cd Hg"),
    ("group 13: 3", 3, "B Al Ga In Tl"),
    ("group 14: 4", 4, "C Si Ge Sn Pb"),
    ("group 15: 3", 3, "N P As Sb Bi"),
    ("group 16: 2", 2, "O S Se Te"),
    ("group 17: 1", 1, "F Cl Br I"),
    ("group 18: 0", 0, "He Ne Ar Kr Xe"),
]


def valences():
    table = {}
    for _, default, members in VALENCE_GROUPS:
        for member in members.split():
            symbol, _, own = member.partition(":")
            table[symbol] = int(own) if own else default
    return table


def literal(fraction):
    """A decimal fraction written as a C++ floating literal."""
    text = format(fraction.normalize(), "f")
    return text if "." in text else text + ".0"


def package_version():
    return subprocess.run(["dpkg-query", "-W", "-f=${Version}", PACKAGE], check=True,
                          capture_output=True, text=True).stdout.strip()


def natural_elements():
    """(atomic number, symbol, [(mass number, mass, abundance)]) of every
    element with a natural composition, isotopes lightest first, abundances
    as decimal fractions."""
    elements = []
    for element in periodictable.elements:
        isotopes = [(a, element[a].mass, Decimal(repr(element[a].abundance)) / 100)
                    for a in sorted(element.isotopes) if element[a].abundance > 0]
        if element.number == 0 or not isotopes:
            continue
        kept = sorted(a for s, a in KEPT if s == element.symbol)
        if kept:
            if kept != [a for a, _, _ in isotopes]:
                sys.exit(f"{element.symbol}: the kept isotopes {kept} are not the reference's")
            isotopes = [(a, KEPT[(element.symbol, a)][0], Decimal(repr(KEPT[(element.symbol, a)][1])))
                        for a in kept]
        elements.append((element.number, element.symbol, isotopes))
    return elements


def write(out, elements, version):
    valence = valences()
    missing = [s for _, s, _ in elements if s not in valence]
    if missing:
        sys.exit(f"no valence for {' '.join(missing)}")
    out.write(f"""\
// The isotope table of the composition engine: every element with a natural
// isotopic composition, hydrogen to uranium, in order of atomic number, each
// element's isotopes lightest first. Included by IsotopeTable.cpp only.
//
// Generated by tools/generate_isotope_table.py from the Debian package
// {PACKAGE} {version} (relative atomic masses of the 1995 update to
// the Atomic Mass Evaluation and isotopic compositions of 1997, as NIST
// compiled them); H, C, N, O, F, Na, P, S, Cl and Br keep the values of the
// newer evaluation held in the script. Do not edit; to regenerate:
//   apt-get install {PACKAGE}
//   /usr/bin/python3 tools/generate_isotope_table.py
//
// Valences for the ring-and-double-bond equivalent, by group:
""")
    for text, _, _ in VALENCE_GROUPS:
        out.write(f"//   {text}\n")
    count = sum(len(isotopes) for _, _, isotopes in elements)
    out.write(f"""\
#pragma once

#include <array>

#include "platform/composition/IsotopeTable.h"

namespace isotope_table {{

// One element: its isotopes are kIsotopes[first, first + count), the one at
// `common` the most abundant.
struct Element {{
  const wchar_t* symbol;
  int atomicNumber;
  int first;
  int count;
  int common;
}};

// symbol, atomic number, mass number, mass (u), abundance, valence
inline constexpr std::array<IsotopeData, {count}> kIsotopes{{{{
""")
    rows = []
    first = 0
    for number, symbol, isotopes in elements:
        common = max(range(len(isotopes)), key=lambda i: isotopes[i][2])
        rows.append((symbol, number, first, len(isotopes), first + common))
        for a, mass, abundance in isotopes:
            out.write(f'    {{L"{symbol}", {number}, {a}, {mass!r}, {literal(abundance)}, {valence[symbol]}}},\n')
        first += len(isotopes)
    out.write(f"""\
}}}};

// symbol, atomic number, first isotope, isotope count, most abundant isotope
inline constexpr std::array<Element, {len(rows)}> kElements{{{{
""")
    for symbol, number, first, n, common in rows:
        out.write(f'    {{L"{symbol}", {number}, {first}, {n}, {common}}},\n')
    out.write("}};\n\n}  // namespace isotope_table\n")


def main():
    elements = natural_elements()
    with open(OUTPUT, "w", encoding="ascii") as out:
        write(out, elements, package_version())
    print(f"{os.path.normpath(OUTPUT)}: {len(elements)} elements")


if __name__ == "__main__":
    main()
