#!/usr/bin/env python3
"""Builds the aircraft catalogue (nomek2021.csv).

Sources: the FAA aircraft library (main-gear share, tyre pressure, main-gear layout and design mass, U.S. government
data, see ../shared/data/aircraft/README.md) and our own additions beside this script: additions.csv (nose gear,
gear positions along the aircraft, take-off and landing masses, aircraft the library lacks).

The rating list (liste_acr_dev.csv) is computed from this catalogue by the acrgen program built with the project
(see README.md).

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

    check(lines, aircraft)
    os.makedirs(args.out, exist_ok=True)
    with open(os.path.join(args.out, 'nomek2021.csv'), 'wb') as f:
        f.write(('\r\n'.join(lines) + '\r\n').encode('ascii'))
    estimates = sum(1 for a in aircraft if a.estimates)
    print('%d catalogue lines, %d aircraft (%d with estimated values)' % (len(lines), len(aircraft), estimates))


def check(lines, aircraft):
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


if __name__ == '__main__':
    sys.exit(main())
