#!/usr/bin/env python3
"""Writes the four airfield design guides as small one-page PDF files (Helvetica, WinAnsi text).

Run from this folder: python3 makeguides.py. The PDFs are committed beside this script and copied next to the
program at build time.
"""

GUIDES = {
    "note_trafic.pdf": ("Guide : trafic aéronautique", [
        "Chaque ligne du tableau est un aéronef du catalogue : constructeur, modèle et type.",
        "",
        "Masse : Mrw (masse maximale de roulage), Mtow (masse maximale au décollage), Mlw (masse",
        "maximale à l'atterrissage), ou Autre pour une masse saisie en kg. La charge par roue suit",
        "la masse et la répartition du train de l'aéronef.",
        "",
        "Mouvements : un nombre par jour, par semaine, par mois ou par année, ou directement un",
        "nombre cumulé. Avec n mouvements par an, un taux d'accroissement annuel t et une période",
        "de N années, le trafic cumulé vaut n x ((1 + t)^N - 1) / t, et n x N lorsque t est nul.",
        "",
        "Balayage (m) : dispersion latérale des trajectoires autour de l'axe de circulation ; le",
        "dommage est réparti en travers de la chaussée selon cette dispersion.",
        "",
        "Vitesse (km/h) et température équivalente (°C) : elles fixent le module des matériaux",
        "bitumineux utilisé dans le calcul.",
        "",
        "La période de calcul (années) s'applique à tous les aéronefs du trafic.",
        "Sans aucun aéronef, les calculs de dommage et l'optimisation ne sont pas proposés.",
    ]),
    "note_structure.pdf": ("Guide : structure de chaussée aéronautique", [
        "Les couches sont décrites de la surface vers le sol ; la dernière, la plate-forme, est",
        "semi-infinie.",
        "",
        "En mode dimensionnement la structure comprend une à trois couches bitumineuses, des",
        "couches de grave non traitée (gnt) et la plate-forme. Une gnt plus épaisse que 0,25 m est",
        "découpée en sous-couches de 0,25 m au plus, dans la limite de huit couches.",
        "",
        "Module des gnt : chaque sous-couche reçoit au plus 3 fois le module de la couche placée",
        "dessous pour une gnt de catégorie 1 (600 MPa au plus), 2,5 fois pour une gnt de catégorie 2",
        "(400 MPa au plus).",
        "",
        "Critères de calcul :",
        "- epsiT : déformation horizontale de traction à la base de la dernière couche bitumineuse ;",
        "- sigmaT : contrainte de traction à la base d'une couche traitée ;",
        "- epsiZ : déformation verticale au sommet de la plate-forme.",
        "",
        "Interfaces : collée, semi-collée ou glissante, entre chaque couche et la suivante.",
        "Substratum rigide : une couche très raide est ajoutée sous la plate-forme.",
        "Vérification statique : les couches bitumineuses ne portent plus de critère ; la plate-forme",
        "est vérifiée avec sa propre valeur admissible.",
    ]),
    "note_rser.pdf": ("Guide : roue simple équivalente de référence (RseR)", [
        "La RseR est la charge, en tonnes, d'une roue simple isolée de référence qui produit sur la",
        "structure le même effet que le trafic étudié. Elle sert aux coefficients de calage qui",
        "dépendent de la charge, repérés Kc(RseR) dans le tableau des couches.",
        "",
        "Deux méthodes de recherche sont proposées dans les paramètres :",
        "- Avion le plus endommageant : la RseR est celle de l'aéronef dont le dommage est le plus",
        "  grand ;",
        "- Proportions : chaque aéronef y contribue selon sa part du dommage total.",
        "",
        "Affichage : une valeur entre 10 et 25 t est donnée au centième ; en dessous de 10 t ou",
        "au-dessus de 25 t, seule la borne franchie est indiquée.",
        "",
        "Lorsque la recherche est désactivée, la valeur saisie dans les paramètres est utilisée.",
        "Avec la vérification statique, la RseR n'intervient pas.",
    ]),
    "note_rser_recherche.pdf": ("Guide : RseR, réglages de recherche", [
        "Les réglages suivants, dans la page Paramétrer, agissent sur la recherche de la RseR et",
        "sur le calcul des dommages :",
        "",
        "- Méthode de calcul : Classique (grille régulière) ou Pics (les maxima sont recherchés",
        "  autour des roues, avec un seuil de détection relatif) ;",
        "- Taille des mailles en x et en y (m) : une maille plus fine donne des maxima plus sûrs",
        "  pour un temps de calcul plus long ;",
        "- Distance maximale d'une roue utile (m) : les roues plus éloignées d'un point ne sont",
        "  pas prises en compte en ce point ;",
        "- Nez : prise en compte ou non du train avant.",
        "",
        "Le résultat de la recherche est affiché sur la page Dommages.",
    ]),
}


def escape(text):
    return text.replace("\\", "\\\\").replace("(", "\\(").replace(")", "\\)")


def pdf(title, lines):
    body = ["BT", "/F2 15 Tf", "56 780 Td", "(%s) Tj" % escape(title), "/F1 10.5 Tf", "0 -30 Td", "15 TL"]
    for line in lines:
        body.append("(%s) '" % escape(line))
    body += ["ET"]
    stream = "\n".join(body).encode("cp1252")
    objects = [
        b"<< /Type /Catalog /Pages 2 0 R >>",
        b"<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
        b"<< /Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] /Contents 4 0 R "
        b"/Resources << /Font << /F1 5 0 R /F2 6 0 R >> >> >>",
        b"<< /Length %d >>\nstream\n" % len(stream) + stream + b"\nendstream",
        b"<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding /WinAnsiEncoding >>",
        b"<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica-Bold /Encoding /WinAnsiEncoding >>",
        b"<< /Title (" + escape(title).encode("cp1252") + b") /Producer (Vorel2) >>",
    ]
    out = bytearray(b"%PDF-1.4\n%\xe2\xe3\xcf\xd3\n")
    offsets = []
    for i, obj in enumerate(objects, 1):
        offsets.append(len(out))
        out += b"%d 0 obj\n" % i + obj + b"\nendobj\n"
    xref = len(out)
    out += b"xref\n0 %d\n0000000000 65535 f \n" % (len(objects) + 1)
    for off in offsets:
        out += b"%010d 00000 n \n" % off
    out += b"trailer\n<< /Size %d /Root 1 0 R /Info %d 0 R >>\nstartxref\n%d\n%%%%EOF\n" % (
        len(objects) + 1, len(objects), xref)
    return bytes(out)


if __name__ == "__main__":
    for name, (title, lines) in GUIDES.items():
        with open(name, "wb") as f:
            f.write(pdf(title, lines))
