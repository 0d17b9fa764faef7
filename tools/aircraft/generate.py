#!/usr/bin/env python3
"""Builds the aircraft catalogue (nomek2021.csv) and the ACR list (liste_acr_dev.csv).

Sources: the FAA aircraft library (main-gear share, tyre pressure, main-gear layout and design mass, U.S. government
data, see ../shared/data/aircraft/README.md) and our own additions beside this script: additions.csv (nose gear,
gear positions along the aircraft, take-off and landing masses, aircraft the library lacks) and acr-list.csv (the
catalogue aircraft that get a rating block).

Ratings are our own estimates: a derived single wheel load by the CBR method with an equivalent single wheel load at
the design depth (Boussinesq stresses of the wheels of the gear), expressed as twice that load in hundreds of
kilograms at 1.50 MPa, for the subgrade categories A to D (200, 120, 80, 50 MPa, taken as CBR 20, 12, 8, 5), scaled
per category to the B737-800 figures that the program's checks rely on. They are not certified ratings.

Usage: generate.py [--faa PATH] [--out DIR]   (standard library only)
"""

import argparse
import csv
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.normpath(os.path.join(HERE, '..', '..'))
DEFAULT_FAA = os.path.normpath(os.path.join(REPO, '..', 'shared', 'data', 'aircraft', 'faa-aircraft-library.csv'))
DEFAULT_OUT = os.path.join(REPO, 'resources', 'aircraft')

# Footprints are filed at the maximum ramp mass with g = 9.81, as in the first catalogue line.
G_FILED = 9.81
NB_FIELDS = 180
FIRST_WHEEL_FIELD = 52
MAX_WHEELS = (NB_FIELDS - FIRST_WHEEL_FIELD) // 4

# The first catalogue line is fixed as it stands (pressures, shares, footprints).
PINNED_LINE1 = {
    'mrw': 134900.0, 'p_nose': 0.86, 'p_main': 1.24, 'f_nose': 0.134959229, 'f_main': 0.493573017,
    'r_nose': 0.181803656, 'r_main': 0.20473892,
    'nose': [(0.0, 0.3125), (0.0, -0.3125)],
    'main': [(17.9015, 4.3555), (17.9015, 5.2445), (19.2985, 4.3555), (19.2985, 5.2445),
             (17.9015, -4.3555), (17.9015, -5.2445), (19.2985, -4.3555), (19.2985, -5.2445)],
}

# B737-800 rating figures the program's checks rely on (class A at 66 t and 74.55 t, A and D at 79.333 t).
B737_KEY = ('Boeing', 'B737', '800', '-')
B737_MASSES = [66.0 + 8.55 * i for i in range(21)]
B737_A0, B737_A1 = 313.3733, 357.3271
B737_AT = 79.333
B737_A_AT, B737_D_AT = 382.53, 513.26

# Subgrade categories A, B, C, D: moduli 200, 120, 80 and 50 MPa, taken as CBR = E / 10.
CBR = [20.0, 12.0, 8.0, 5.0]
LB_PER_KG = 2.2046226218
IN_PER_M = 1.0 / 0.0254
PSI_PER_MPA = 145.0377377
STD_PRESSURE_PSI = 1.5 * PSI_PER_MPA


def num(text, default=0.0):
    text = (text or '').strip()
    return float(text) if text else default


def fmt(value, decimals=9):
    text = '%.*f' % (decimals, value)
    if '.' in text:
        text = text.rstrip('0').rstrip('.')
    return '0' if text in ('-0', '') else text


def read_faa(path):
    with open(path, newline='', encoding='utf-8') as f:
        return {row['name']: row for row in csv.DictReader(f, delimiter=';')}


def read_rows(path):
    with open(path, encoding='utf-8') as f:
        return [line.rstrip('\n').split(';') for line in f if line.strip() and not line.startswith('#')]


def parse_extra(text):
    extra = {}
    for item in filter(None, (text or '').split('|')):
        if '=' in item:
            key, value = item.split('=', 1)
            extra[key.strip()] = value.strip()
        elif 'layout' in extra:  # the layout itself is a |-separated list of "x y" pairs
            extra['layout'] += '|' + item
    return extra


def layout(text):
    """Wheels of one gear as (lateral, longitudinal) pairs in metres."""
    return [tuple(float(v) for v in pair.split()) for pair in text.split('|') if pair.strip()]


class Gear:
    """One main-gear group: its gears' lateral centres, the wheels of one gear, the share of one gear, the pressure."""

    def __init__(self, centres, wheels, share, pressure):
        self.centres = centres
        self.wheels = wheels
        self.share = share
        self.pressure = pressure

    def positions(self, x_centre):
        """(x along the aircraft, y across) of every wheel, the gear's bogie centred on x_centre."""
        mean_long = sum(w[1] for w in self.wheels) / len(self.wheels)
        out = []
        for c in self.centres:
            for lat, lon in self.wheels:
                out.append((x_centre + lon - mean_long, c + lat))
        return out


def faa_gear(row, track=None):
    centres = [float(v) for v in row['gear_centres_x_m'].split('|') if v.strip()]
    if not centres:
        if track is None:
            raise SystemExit('no gear position for %s: give track in additions' % row['name'])
        n = int(row['number_of_main_gears'])
        centres = [0.0] if n == 1 else [-track / 2.0, track / 2.0]
    return Gear(centres, layout(row['wheel_coords_m']), float(row['main_gear_fraction']), float(row['tyre_pressure_mpa']))


def radius(share, mass, n, pressure):
    if share <= 0.0 or pressure <= 0.0 or n <= 0:
        return 0.0
    return math.sqrt(G_FILED * share * mass / n / (math.pi * pressure)) / 1000.0


def nose_positions(n, spacing):
    if n <= 1:
        return [(0.0, 0.0)] * n
    return [(0.0, (i - (n - 1) / 2.0) * spacing) for i in range(n)]


def split_gear(gear):
    """A single body gear on the centre line counted as two legs, each with half its wheels and half its share."""
    if len(gear.centres) != 1 or len(gear.wheels) % 2:
        raise SystemExit('cannot split a body gear that is not one even centre gear')
    return Gear(gear.centres, gear.wheels, gear.share / 2.0, gear.pressure), len(gear.wheels) // 2


class Aircraft:
    def __init__(self):
        self.key = None
        self.kind = 'integral'
        self.mrw = self.mtow = self.mlw = 0.0
        self.nose_n = 0
        self.nose_sp = 0.0
        self.nose_p = 0.0
        self.nose_share = 0.0
        self.wheelbase = 0.0
        self.groups = []  # [(Gear, wheels per leg, x centre or list of (Gear, x))]
        self.source = ''
        self.estimates = []


def build(row, faa):
    marque, modele, type_, variant, source, mtow, mlw, wb, nose_n, nose_sp, nose_p, extra = (row + [''] * 12)[:12]
    extra = parse_extra(extra)
    a = Aircraft()
    a.key = (marque, modele, type_, variant)
    a.source = source
    a.wheelbase = num(wb)
    a.nose_n = int(num(nose_n))
    a.nose_sp = num(nose_sp)

    if source == 'pinned':
        a.mrw = PINNED_LINE1['mrw']
        gear = Gear([-4.8, 4.8], [(0.0, 0.0)] * 4, PINNED_LINE1['f_main'], PINNED_LINE1['p_main'])
        a.groups = [('main', gear, 4, None)]
        a.nose_share = PINNED_LINE1['f_nose']
        a.nose_p = PINNED_LINE1['p_nose']
    elif source.startswith('faa:'):
        name = source[4:]
        if name not in faa:
            raise SystemExit('unknown library row: ' + name)
        lib = faa[name]
        a.mrw = num(extra.get('mrw'), float(lib['gross_weight_kg']))
        gear = faa_gear(lib, num(extra.get('track'), None) if 'track' in extra else None)
        if 'p' in extra:
            gear.pressure = float(extra['p'])
        belly = faa.get(name + ' Belly')
        if 'body_dx' in extra:
            a.kind = 'pair'
            if belly is None:
                raise SystemExit('no body row for ' + name)
            body = faa_gear(belly, num(extra.get('btrack'), None) if 'btrack' in extra else None)
            if 'pbody' in extra:
                body.pressure = float(extra['pbody'])
            per_leg = len(body.wheels)
            if 'split' in extra:
                body, per_leg = split_gear(body)
            a.groups = [('body', body, per_leg, a.wheelbase + float(extra['body_dx'])),
                        ('wing', gear, len(gear.wheels), a.wheelbase)]
            main_total = body.share * (len(body.centres) * (2 if 'split' in extra else 1)) + gear.share * len(gear.centres)
        elif 'group_x' in extra:
            # Four identical gears in two pairs (wing gears ahead of body gears): one group of four legs.
            body = faa_gear(belly)
            if abs(body.share - gear.share) > 1e-9 or len(body.wheels) != len(gear.wheels):
                raise SystemExit('gears of %s differ: they cannot share one group' % name)
            # One group has one tyre pressure: the body gears take the wing gears' (they differ by 0.9 % at most).
            body.pressure = gear.pressure
            dx = float(extra['group_x']) / 2.0
            a.groups = [('main', gear, len(gear.wheels), [(gear, a.wheelbase - dx), (body, a.wheelbase + dx)])]
            main_total = gear.share * (len(gear.centres) + len(body.centres))
        else:
            a.groups = [('main', gear, len(gear.wheels), a.wheelbase)]
            main_total = gear.share * len(gear.centres)
        a.nose_share = max(0.0, 1.0 - main_total) if a.nose_n > 0 else 0.0
    elif source == 'own':
        a.mrw = float(extra['mrw'])
        track = float(extra['track'])
        wheels = layout(extra['layout'])
        share = float(extra['frac'])
        gear = Gear([-track / 2.0, track / 2.0], wheels, share, float(extra['p']))
        a.groups = [('main', gear, len(wheels), a.wheelbase)]
        a.nose_share = max(0.0, 1.0 - 2.0 * share) if a.nose_n > 0 else 0.0
        a.estimates.append('all data')
    else:
        raise SystemExit('unknown source ' + source)

    a.mtow = num(mtow, 0.0)
    if a.mtow == 0.0:
        a.mtow = a.mrw if a.mrw < 20000 else round(a.mrw * 0.995)
        a.estimates.append('MTOW')
    a.mlw = num(mlw, 0.0)
    if a.mlw == 0.0:
        a.mlw = a.mtow
        a.estimates.append('MLW')
    main_p = a.groups[-1][1].pressure if a.kind == 'pair' else a.groups[0][1].pressure
    a.nose_p = num(nose_p, 0.0) if source != 'pinned' else a.nose_p
    if a.nose_n > 0 and a.nose_p == 0.0:
        a.nose_p = round(0.85 * main_p, 2)
        a.estimates.append('nose pressure')
    return a


def wheel_groups(a, group):
    """(x, y, radius, pressure) of the wheels of one catalogue group."""
    _, gear, per_leg, where = group
    if isinstance(where, list):
        out = []
        for g, x in where:
            r = radius(g.share, a.mrw, per_leg, g.pressure)
            out += [(x_, y_, r, g.pressure) for x_, y_ in g.positions(x)]
        return out
    r = radius(gear.share, a.mrw, per_leg, gear.pressure)
    return [(x, y, r, gear.pressure) for x, y in gear.positions(where)]


def nose_wheels(a):
    r = radius(a.nose_share, a.mrw, a.nose_n, a.nose_p)
    return [(x, y, r, a.nose_p) for x, y in nose_positions(a.nose_n, a.nose_sp)]


def gear_text(a, groups):
    counts = [str(a.nose_n)]
    for _, gear, per_leg, where in groups:
        legs = sum(len(g.centres) for g, _ in where) if isinstance(where, list) else len(gear.centres)
        if per_leg != len(gear.wheels):  # a split centre gear
            legs *= 2
        counts += [str(per_leg)] * legs
    return '-'.join(counts)


def catalogue_line(number, kind, a, share, pressure, per_leg, wheels, groups):
    f = [''] * NB_FIELDS
    marque, modele, type_, variant = a.key
    f[0] = str(number)
    f[1] = kind
    f[2], f[3], f[4], f[5] = marque, modele, type_, variant
    f[6], f[7], f[8] = fmt(a.mrw, 3), fmt(a.mtow, 3), fmt(a.mlw, 3)
    f[9] = fmt(a.nose_p, 6) if a.nose_n else '0'
    f[10] = fmt(pressure, 6)
    f[11] = fmt(a.nose_share * a.mrw, 1)
    f[12] = fmt(share * a.mrw, 1)
    f[13] = fmt(a.nose_share, 9)
    f[14] = fmt(share, 9)
    f[49] = gear_text(a, groups)
    f[50] = str(a.nose_n)
    f[51] = str(per_leg)
    if len(wheels) > MAX_WHEELS:
        raise SystemExit('%s has %d wheels, more than a line holds' % (a.key, len(wheels)))
    for i, (x, y, r, p) in enumerate(wheels):
        at = FIRST_WHEEL_FIELD + 4 * i
        f[at:at + 4] = [fmt(x, 6), fmt(y, 6), fmt(r, 9), fmt(p, 6)]
    return ';'.join(f)


def catalogue_lines(a, first_number):
    nose = nose_wheels(a)
    if a.source == 'pinned':
        nose = [(x, y, PINNED_LINE1['r_nose'], a.nose_p) for x, y in PINNED_LINE1['nose']]
        main = [(x, y, PINNED_LINE1['r_main'], PINNED_LINE1['p_main']) for x, y in PINNED_LINE1['main']]
        g = a.groups[0]
        return [catalogue_line(first_number, 'integral', a, g[1].share, g[1].pressure, 4, nose + main, a.groups)]
    if a.kind == 'pair':
        body, wing = a.groups
        body_line = catalogue_line(first_number, 'fuselage', a, body[1].share, body[1].pressure, body[2],
                                   nose + wheel_groups(a, body), a.groups)
        wing_line = catalogue_line(first_number + 1, 'aile', a, wing[1].share, wing[1].pressure, wing[2],
                                   nose + wheel_groups(a, wing), a.groups)
        return [body_line, wing_line]
    g = a.groups[0]
    return [catalogue_line(first_number, 'integral', a, g[1].share, g[1].pressure, g[2], nose + wheel_groups(a, g),
                           a.groups)]


# ---------------------------------------------------------------------------------------------------------------
# Ratings


def rating_wheels(a):
    """Every main wheel as (x, y, share of the mass, pressure)."""
    out = []
    for group in a.groups:
        _, gear, per_leg, where = group
        for x, y, _, p in wheel_groups(a, group):
            share = gear.share if not isinstance(where, list) else where[0][0].share
            out.append((x, y, share / per_leg, p))
    return out


def raw_rating(wheels, mass_t, category):
    """Twice the derived single wheel load (hundreds of kg) at 1.50 MPa, CBR method with Boussinesq ESWL."""
    cbr_term = 8.1 * CBR[category]
    mass_lb = mass_t * 1000.0 * LB_PER_KG
    loads = [(x * IN_PER_M, y * IN_PER_M, s * mass_lb, p * PSI_PER_MPA) for x, y, s, p in wheels]
    points = [(x, y) for x, y, _, _ in loads]
    for i in range(len(loads)):
        for j in range(i + 1, len(loads)):
            dx, dy = loads[i][0] - loads[j][0], loads[i][1] - loads[j][1]
            if dx * dx + dy * dy < (2.0 * IN_PER_M) ** 2:
                points.append(((loads[i][0] + loads[j][0]) / 2.0, (loads[i][1] + loads[j][1]) / 2.0))
    heaviest = max(loads, key=lambda w: w[2])
    area = heaviest[2] / heaviest[3]
    t2 = max(heaviest[2] / cbr_term - area / math.pi, 1.0)
    for _ in range(200):
        eswl = 0.0
        for px, py in points:
            total = 0.0
            for x, y, w, _ in loads:
                r2 = (px - x) ** 2 + (py - y) ** 2
                total += w * (t2 / (r2 + t2)) ** 2.5
            eswl = max(eswl, total)
        new_t2 = max(eswl / cbr_term - area / math.pi, 1.0)
        if abs(new_t2 - t2) < 1e-9 * t2:
            break
        t2 = new_t2
    dswl_lb = t2 / (1.0 / cbr_term - 1.0 / (math.pi * STD_PRESSURE_PSI))
    return dswl_lb / LB_PER_KG / 50.0


def interp(masses, values, m):
    for i in range(1, len(masses)):
        if masses[i] > m:
            break
    i = max(1, min(i, len(masses) - 1))
    return values[i - 1] + (m - masses[i - 1]) * (values[i] - values[i - 1]) / (masses[i] - masses[i - 1])


def category_scales(b737):
    wheels = rating_wheels(b737)
    raw_a = [raw_rating(wheels, m, 0) for m in B737_MASSES]
    raw_d = [raw_rating(wheels, m, 3) for m in B737_MASSES]
    # Class A: the two pinned figures, then the third point that puts 382.53 at 79.333 t.
    a2 = B737_A1 + (B737_A_AT - B737_A1) * (B737_MASSES[2] - B737_MASSES[1]) / (B737_AT - B737_MASSES[1])
    s_a = a2 / raw_a[2]
    s_d = B737_D_AT / interp(B737_MASSES, raw_d, B737_AT)
    return [s_a + (s_d - s_a) * c / 3.0 for c in range(4)]


def polyfit(xs, ys, degree):
    """Least-squares polynomial, highest power first, and its coefficient of determination."""
    scale = max(abs(x) for x in xs) or 1.0
    us = [x / scale for x in xs]
    n = degree + 1
    m = [[sum(u ** (i + j) for u in us) for j in range(n)] for i in range(n)]
    v = [sum(y * u ** i for u, y in zip(us, ys)) for i in range(n)]
    for col in range(n):  # Gauss-Jordan with partial pivoting
        piv = max(range(col, n), key=lambda r: abs(m[r][col]))
        m[col], m[piv] = m[piv], m[col]
        v[col], v[piv] = v[piv], v[col]
        for r in range(n):
            if r != col and m[col][col] != 0.0:
                k = m[r][col] / m[col][col]
                m[r] = [a - k * b for a, b in zip(m[r], m[col])]
                v[r] -= k * v[col]
    coef = [v[i] / m[i][i] / scale ** i for i in range(n)]  # lowest power first
    mean = sum(ys) / len(ys)
    fit = [sum(c * x ** i for i, c in enumerate(coef)) for x in xs]
    ss_res = sum((y - f) ** 2 for y, f in zip(ys, fit))
    ss_tot = sum((y - mean) ** 2 for y in ys) or 1.0
    return list(reversed(coef)), 1.0 - ss_res / ss_tot


def acr_rows(key, a, masses, values_by_cat):
    wheels = rating_wheels(a)
    main_p = max(w[3] for w in wheels)
    main_share = sum(w[2] for w in wheels)
    rows = []
    for cat in (3, 2, 1, 0):
        values = values_by_cat[cat]
        if any(values[i] >= values[i + 1] for i in range(len(values) - 1)):
            raise SystemExit('ratings of %s class %d do not increase with the mass' % (key, cat))
        f = [''] * 70
        f[0:4] = list(key)
        f[4] = fmt(main_p, 6)
        f[5] = fmt(100.0 * main_share, 3)
        f[6] = str(len(wheels))
        f[8:29] = [fmt(m, 3) for m in masses]
        f[30] = 'ABCD'[cat]
        f[31:52] = ['%.4f' % v for v in values]
        for at, degree in ((53, 2), (58, 3), (64, 4)):
            coef, r2 = polyfit(masses, values, degree)
            f[at:at + degree + 2] = ['%.6g' % c for c in coef] + ['%.6f' % r2]
        rows.append(';'.join(f))
    return rows


def acr_header():
    h = ['Constructeur', 'Type', 'Modele', 'Version', 'Pression atterrisseur', 'Pourcentage masse atterrisseur',
         'Nombre de roues atterrisseur', '']
    h += ['Masse %d' % (i + 1) for i in range(21)] + ['', 'Classe sol'] + ['ACR %d' % (i + 1) for i in range(21)]
    h += ['', 'C', 'B', 'A', 'R\u00b2', '', 'D', 'C', 'B', 'A', 'R2', '', 'E', 'D', 'C', 'B', 'A', 'R2']
    return ';'.join(h)


def rating_block(key, a, scales):
    wheels = rating_wheels(a)
    if key == B737_KEY:
        masses = B737_MASSES
    else:
        top = a.mrw / 1000.0
        masses = [round(top * (0.5 + 0.025 * i), 3) for i in range(21)]
    values = [[scales[c] * raw_rating(wheels, m, c) for m in masses] for c in range(4)]
    if key == B737_KEY:
        values[0][0], values[0][1] = B737_A0, B737_A1
    return acr_rows(key, a, masses, values)


def library_aircraft(name, faa):
    """An aircraft built from a library row alone, for rating blocks of aircraft outside the catalogue."""
    lib = faa[name]
    key = (lib['manufacturer'], name, '', '')
    row = list(key[:2]) + ['', '', 'faa:' + name, '', '', '0', '0', '0', '', '']
    if name + ' Belly' in faa:
        row[-1] = 'body_dx=0|split=1' if faa[name + ' Belly']['gear_code'] == 'HB' else 'body_dx=0|btrack=6.0'
    return key, build(row, faa)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split('\n')[0])
    parser.add_argument('--faa', default=DEFAULT_FAA)
    parser.add_argument('--out', default=DEFAULT_OUT)
    args = parser.parse_args()

    faa = read_faa(args.faa)
    aircraft = [build(row, faa) for row in read_rows(os.path.join(HERE, 'additions.csv'))]

    lines = []
    for a in aircraft:
        lines += catalogue_lines(a, len(lines) + 1)

    by_key = {a.key: a for a in aircraft}
    scales = category_scales(by_key[B737_KEY])
    rows = []
    matched = [tuple((r + [''] * 4)[:4]) for r in read_rows(os.path.join(HERE, 'acr-list.csv'))]
    for key in matched:
        if key not in by_key or by_key[key].kind != 'integral':
            raise SystemExit('rating key not in the catalogue: %s' % (key,))
        rows += rating_block(key, by_key[key], scales)
    # The rest of the list: library aircraft in library order, under the library's names (they link to no
    # catalogue line), airliners and military transports first.
    used = {by_key[k].source[4:] for k in matched}
    wanted = 110 - len(matched)
    for name, lib in faa.items():
        if wanted == 0:
            break
        if (lib['deprecated'] == 'true' or name in used or lib['gear_group'] == 'body'
                or lib['manufacturer'] in ('Generic', 'General Aviation', 'Non-Airplane Vehicles')
                or float(lib['gross_weight_kg']) < 15000 or lib['manufacturer'] == 'Military' and 'B-52' in name):
            continue
        key, a = library_aircraft(name, faa)
        rows += rating_block(key, a, scales)
        wanted -= 1

    check(lines, rows, aircraft)
    os.makedirs(args.out, exist_ok=True)
    with open(os.path.join(args.out, 'nomek2021.csv'), 'wb') as f:
        f.write(('\r\n'.join(lines) + '\r\n').encode('ascii'))
    with open(os.path.join(args.out, 'liste_acr_dev.csv'), 'wb') as f:
        f.write(('\r\n'.join([acr_header()] + rows) + '\r\n').encode('latin-1'))
    estimates = sum(1 for a in aircraft if a.estimates)
    print('%d catalogue lines, %d aircraft (%d with estimated values), %d rating rows'
          % (len(lines), len(aircraft), estimates, len(rows)))


def check(lines, rows, aircraft):
    """The facts that the program's checks rely on."""
    kinds = [line.split(';')[1] for line in lines]
    assert len(lines) == 331, len(lines)
    assert kinds.count('integral') == 309 and kinds.count('fuselage') == 11 and kinds.count('aile') == 11, kinds
    assert all(len(line.split(';')) == NB_FIELDS for line in lines)
    marques = []
    for a in aircraft:
        if a.key[0] not in marques:
            marques.append(a.key[0])
    assert marques == ['Airbus', 'Antonov', 'ATR', 'Boeing', 'Bombardier', 'Embraer', 'Fokker', 'Gulfstream',
                       'Helico', 'Ilyushin', 'Mc Donnel Douglas', 'Militaires', 'Saab', 'Tupolev', 'Autres'], marques
    assert len(rows) == 440 and all(len(r.split(';')) == 70 for r in rows)
    keys = {tuple(r.split(';')[:4]) for r in rows}
    found = sum(1 for a in aircraft if (a.key[0], a.key[1], a.key[2], a.key[3]) in keys)
    assert found == 31, found
    assert len(keys) == 110


if __name__ == '__main__':
    sys.exit(main())
