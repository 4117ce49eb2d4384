/*
 * Builds the menu catalogue once from two constant tables, rows in kLignes and categories in
 * kCategories, and serves it through read-only lookups. The first call to any accessor runs
 * tables(), which converts every raw row to a Ligne and groups the rows by category code. It then
 * builds each Categorie with its row count and index, and finally the five fixed groups. Every
 * returned reference or pointer points into that function-local static, so it stays valid for the
 * rest of the run. The remaining functions derive part file names, resolve Perso windows and
 * sample sizes, and map rows to elements of the part-button and badge arrays.
 */
#include "menu/catalogue.h"

#include <QHash>

namespace menu {

namespace {

using F = Fenetre;
using T = Taille;
using B = Badge;

// One raw catalogue row as written in kLignes. tables() turns each one into a Ligne, decoding
// titre as UTF-8 because titles carry accents such as é, while codes and file names are decoded as
// Latin-1.
struct Brut {
    const char *code;
    int ligne;
    const char *titre; // UTF-8
    const char *fichier;
    int parties;
    Fenetre fenetre;
    Taille taille;
    Badge badge;
};

// The rows, category by category, in row order.
constexpr Brut kLignes[] = {
    {"bt", 0, "LChère 3L", "3lc.txt", 0, F::Form1, T::nbechuni, B::Image3},
    {"bt", 1, "Mots 3L", "3lt.txt", 0, F::Form1, T::nbechuni, B::Aucun},
    {"bt", 2, "Verbes 4-5L", "vb45.txt", 0, F::Form1, T::nbechuni, B::Image2},
    {"bt", 3, "Verbes 6L", "vb6.txt", 3, F::Form1, T::nbechuni, B::Image2},
    {"bt", 4, "LChère 4L", "4lc.txt", 0, F::Form1, T::nbechuni, B::Image3},
    {"bt", 5, "LChère 5L", "5lc.txt", 2, F::Form1, T::nbechuni, B::Image3},

    {"ta", 0, "Lchère 6L", "6lc.txt", 2, F::Form1, T::nbechuni, B::Image3},
    {"ta", 1, "Verbes 7L", "vb7.txt", 4, F::Form1, T::nbechuni, B::Image2},
    {"ta", 2, "Verbes 8L", "vb8.txt", 4, F::Form1, T::nbechuni, B::Image2},
    {"ta", 3, "Verbes 9L", "vb9.txt", 4, F::Form1, T::nbechuni, B::Image2},
    {"ta", 4, "Mots 4L", "4lt.txt", 2, F::Form1, T::nbechuni, B::Aucun},
    {"ta", 5, "Mots 5L", "5lt.txt", 4, F::Form1, T::nbechuni, B::Aucun},

    {"conja", 0, "Défectifs 7-8L", "78d.txt", 0, F::Form1, T::nbechuni, B::Image2},
    {"conja", 1, "Atypiques 7L", "7at.txt", 0, F::Form1, T::nbechuni, B::Image2},
    {"conja", 2, "Atypiques 8L", "8at.txt", 2, F::Form1, T::nbechuni, B::Image2},
    {"conja", 3, "Uniques 7L", "conj7u.txt", 0, F::Form1, T::nbechuni, B::Image2},
    {"conja", 4, "Uniques 8L", "conj8u.txt", 0, F::Form1, T::nbechuni, B::Image2},
    {"conja", 5, "1 nonconj 7L", "z7.txt", 0, F::Form1, T::nbechuni, B::Aucun},
    {"conja", 6, "1 nonconj 8L", "z8.txt", 0, F::Form1, T::nbechuni, B::Aucun},
    {"conja", 7, "1 nonconj sél.", "z78_sel.txt", 0, F::Form1, T::nbechuni, B::Aucun},

    {"6", 0, "6L poids >6", "6up.txt", 0, F::Form1, T::nbechuni, B::Aucun},
    {"6", 1, "6L poids 6", "6v6.txt", 0, F::Form1, T::nbechuni, B::Aucun},
    {"6", 2, "6L poids 0", "6v0.txt", 0, F::Form1, T::nbechuni, B::Aucun},
    {"6", 3, "6L poids 5", "6v5.txt", 0, F::Form1, T::nbechuni, B::Aucun},
    {"6", 4, "6L poids 1", "6v1.txt", 0, F::Form1, T::nbechuni, B::Aucun},
    {"6", 5, "6L poids 4", "6v4.txt", 0, F::Form1, T::nbechuni, B::Aucun},
    {"6", 6, "6L poids 2", "6v2.txt", 2, F::Form1, T::nbechuni, B::Aucun},
    {"6", 7, "6L poids 3", "6v3.txt", 2, F::Form1, T::nbechuni, B::Aucun},

    {"7", 0, "7L poids >6", "7up.txt", 0, F::Form1, T::nbechuni, B::Aucun},
    {"7", 1, "7L poids 6", "7v6.txt", 0, F::Form1, T::nbechuni, B::Aucun},
    {"7", 2, "7L poids 0", "7v0.txt", 0, F::Form1, T::nbechuni, B::Aucun},
    {"7", 3, "7L poids 5", "7v5.txt", 2, F::Form1, T::nbechuni, B::Aucun},
    {"7", 4, "7L poids 1", "7v1.txt", 2, F::Form1, T::nbechuni, B::Aucun},
    {"7", 5, "7L poids 4", "7v4.txt", 3, F::Form1, T::nbechuni, B::Aucun},
    {"7", 6, "7L poids 2", "7v2.txt", 4, F::Form1, T::nbechuni, B::Aucun},
    {"7", 7, "7L poids 3", "7v3.txt", 4, F::Form1, T::nbechuni, B::Aucun},

    {"8", 0, "8L poids >6", "8up.txt", 2, F::Form1, T::nbechuni, B::Aucun},
    {"8", 1, "8L poids 6", "8v6.txt", 2, F::Form1, T::nbechuni, B::Aucun},
    {"8", 2, "8L poids 0", "8v0.txt", 2, F::Form1, T::nbechuni, B::Aucun},
    {"8", 3, "8L poids 5", "8v5.txt", 3, F::Form1, T::nbechuni, B::Aucun},
    {"8", 4, "8L poids 1", "8v1.txt", 3, F::Form1, T::nbechuni, B::Aucun},
    {"8", 5, "8L poids 4", "8v4.txt", 4, F::Form1, T::nbechuni, B::Aucun},
    {"8", 6, "8L poids 2", "8v2.txt", 4, F::Form1, T::nbechuni, B::Aucun},
    {"8", 7, "8L poids 3", "8v3.txt", 4, F::Form1, T::nbechuni, B::Aucun},

    {"78lca", 0, "7et8L poids 7", "78v7.txt", 0, F::Form1, T::nbechuni, B::Image3},
    {"78lca", 1, "7et8L poids 8", "78v8.txt", 0, F::Form1, T::nbechuni, B::Image3},
    {"78lca", 2, "7L poids 9", "7v9.txt", 0, F::Form1, T::nbechuni, B::Image3},
    {"78lca", 3, "8L poids 9", "8v9.txt", 0, F::Form1, T::nbechuni, B::Image3},
    {"78lca", 4, "7L poids 10", "7vd.txt", 0, F::Form1, T::nbechuni, B::Image3},
    {"78lca", 5, "8L poids 10", "8vd.txt", 0, F::Form1, T::nbechuni, B::Image3},
    {"78lca", 6, "7L poids 11", "7vo.txt", 0, F::Form1, T::nbechuni, B::Image3},
    {"78lca", 7, "8L poids 11", "8vo.txt", 0, F::Form1, T::nbechuni, B::Image3},

    {"78lcb", 0, "7L poids 12", "7vu.txt", 0, F::Form1, T::nbechuni, B::Image3},
    {"78lcb", 1, "8L poids 12", "8vu.txt", 0, F::Form1, T::nbechuni, B::Image3},
    {"78lcb", 2, "7et8L poids 13", "78v13.txt", 0, F::Form1, T::nbechuni, B::Image3},
    {"78lcb", 3, "7et8L poids 14-15", "78v145.txt", 0, F::Form1, T::nbechuni, B::Image3},
    {"78lcb", 4, "7et8L poids >15", "78vup.txt", 0, F::Form1, T::nbechuni, B::Image3},
    {"78lcb", 5, "7et8L tout", "78tout.txt", 0, F::Form1, T::nbechuni, B::Image3},
    {"78lcb", 6, "7et8L séldur", "ch78rev.txt", 0, F::Form1, T::nbechuni, B::Image3},
    {"78lcb", 7, "7et8L ODS 5", "78ods5.txt", 0, F::Form1, T::nbechuni, B::Image3},

    {"duos7", 0, "Duos 7L purs", "7l_duos_purs.txt", 0, F::Multi, T::nbechduo, B::Aucun},
    {"duos7", 1, "Duos 7L impurs", "7l_duos_impurs.txt", 0, F::Multi, T::nbechduo, B::Aucun},
    {"duos7", 2, "Duos 7L purs sélection", "7l_duos_purs_sel.txt", 0, F::Multi, T::nbechduo, B::Aucun},
    {"duos7", 3, "Duos 7L purs p567", "7l_duos_purs567.txt", 0, F::Multi, T::nbechduo, B::Aucun},
    {"duos7", 4, "Duos 7L purs p014", "7l_duos_purs014.txt", 0, F::Multi, T::nbechduo, B::Aucun},
    {"duos7", 5, "Duos 7L purs p23", "7l_duos_purs23.txt", 0, F::Multi, T::nbechduo, B::Aucun},
    {"duos7", 6, "Duos 7L sans tirage", "7l_duos_sanstirage.txt", 0, F::Form1, T::nbechuni, B::Aucun},

    {"duos8", 0, "Duos 8L purs", "8l_duos_purs.txt", 0, F::Multi, T::nbechduo, B::Aucun},
    {"duos8", 1, "Duos 8L impurs", "8l_duos_impurs.txt", 0, F::Multi, T::nbechduo, B::Aucun},
    {"duos8", 2, "Duos 8L purs sélection", "8l_duos_purs_sel.txt", 0, F::Multi, T::nbechduo, B::Aucun},
    {"duos8", 3, "Duos 8L purs p567", "8l_duos_purs567.txt", 0, F::Multi, T::nbechduo, B::Aucun},
    {"duos8", 4, "Duos 8L purs p014", "8l_duos_purs014.txt", 0, F::Multi, T::nbechduo, B::Aucun},
    {"duos8", 5, "Duos 8L purs p23", "8l_duos_purs23.txt", 0, F::Multi, T::nbechduo, B::Aucun},
    {"duos8", 6, "Duos 8L sans tirage", "8l_duos_sanstirage.txt", 0, F::Form1, T::nbechuni, B::Aucun},

    {"trios", 0, "Trios 7L purs", "7l_trios_purs.txt", 0, F::Multi, T::nbechtri, B::Aucun},
    {"trios", 1, "Trios 7L impurs", "7l_trios_impurs.txt", 0, F::Multi, T::nbechtri, B::Aucun},
    {"trios", 2, "Trios 8L purs", "8l_trios_purs.txt", 0, F::Multi, T::nbechtri, B::Aucun},
    {"trios", 3, "Trios 8L impurs", "8l_trios_impurs.txt", 0, F::Multi, T::nbechtri, B::Aucun},

    {"quatquin", 0, "Quatuors 7L purs", "7l_quatuors_purs.txt", 0, F::Multi, T::nbechqua, B::Aucun},
    {"quatquin", 1, "Quatuors 7L impurs", "7l_quatuors_impurs.txt", 0, F::Multi, T::nbechqua, B::Aucun},
    {"quatquin", 2, "Quatuors 8L purs", "8l_quatuors_purs.txt", 0, F::Multi, T::nbechqua, B::Aucun},
    {"quatquin", 3, "Quatuors 8L impurs", "8l_quatuors_impurs.txt", 0, F::Multi, T::nbechqua, B::Aucun},
    {"quatquin", 4, "Quintets 7L purs", "7l_quintets_purs.txt", 0, F::Multi, T::nbechqui, B::Aucun},
    {"quatquin", 5, "Quintets 7L impurs", "7l_quintets_impurs.txt", 0, F::Multi, T::nbechqui, B::Aucun},
    {"quatquin", 6, "Quintets 8L", "8l_quintets.txt", 0, F::Multi, T::nbechqui, B::Aucun},

    {"conjm", 0, "Duos conjugués 7L", "conj7_duos.txt", 0, F::Multi, T::nbechduo, B::Aucun},
    {"conjm", 1, "Duos conjugués 8L", "conj8_duos.txt", 0, F::Multi, T::nbechduo, B::Aucun},
    {"conjm", 2, "Trios conjugués 7L", "conj7_trios.txt", 0, F::Multi, T::nbechtri, B::Aucun},
    {"conjm", 3, "Trios conjugués 8L", "conj8_trios.txt", 0, F::Multi, T::nbechtri, B::Aucun},
    {"conjm", 4, "Quatuors conjugués 7L", "conj7_quatuors.txt", 0, F::Multi, T::nbechqua, B::Aucun},
    {"conjm", 5, "Quatuors conjugués 8L", "conj8_quatuors.txt", 0, F::Multi, T::nbechqua, B::Aucun},
    {"conjm", 6, "Quintets conjugués 7-8l", "conj78_quintets.txt", 0, F::Multi, T::nbechqui, B::Aucun},

    {"formdif", 0, "Courants 6L", "courant_6L.txt", 0, F::Form1, T::nbechuni, B::Aucun},
    {"formdif", 1, "Courants 7L", "courant_7L.txt", 0, F::Form1, T::nbechuni, B::Aucun},
    {"formdif", 2, "Courants 8L", "courant_8L.txt", 0, F::Form1, T::nbechuni, B::Aucun},
    {"formdif", 3, "Courants 9L", "courant_9L.txt", 0, F::Form1, T::nbechuni, B::Aucun},
    {"formdif", 4, "Formations atyp. 6L", "durs_qen_6L.txt", 0, F::Form1, T::nbechuni, B::Aucun},
    {"formdif", 5, "Formations atyp. 7L", "durs_qen_7L.txt", 0, F::Form1, T::nbechuni, B::Aucun},
    {"formdif", 6, "Formations atyp. 8L", "durs_qen_8L.txt", 0, F::Form1, T::nbechuni, B::Aucun},
    {"formdif", 7, "Formations atyp. 9L", "durs_qen_9L.txt", 0, F::Form1, T::nbechuni, B::Aucun},

    {"rallong", 0, "Rallonges avant 7-8", "rallonge_av_7a8L.txt", 0, F::Form1, T::nbechuni, B::Aucun},
    {"rallong", 1, "Rallonges arrière 7-8", "rallonge_ar_7a8L.txt", 0, F::Form1, T::nbechuni, B::Aucun},
    {"rallong", 2, "Rallonges avant 8-9", "rallonge_av_8a9L.txt", 0, F::Form1, T::nbechuni, B::Aucun},
    {"rallong", 3, "Rallonges arrière 8-9", "rallonge_ar_8a9L.txt", 0, F::Form1, T::nbechuni, B::Aucun},
    {"rallong", 4, "Rallonges avant 6-7", "rallonge_av_6a7L.txt", 0, F::Form1, T::nbechuni, B::Aucun},
    {"rallong", 5, "Rallonges arrière 6-7", "rallonge_ar_6a7L.txt", 0, F::Form1, T::nbechuni, B::Aucun},
    {"rallong", 6, "Rallonges avant 5-6", "rallonge_av_5a6L.txt", 0, F::Form1, T::nbechuni, B::Aucun},
    {"rallong", 7, "Rallonges arrière 5-6", "rallonge_ar_5a6L.txt", 0, F::Form1, T::nbechuni, B::Aucun},

    {"autres", 0, "Mots invariables", "invar.txt", 0, F::Perso, T::Perso, B::Aucun},
    {"autres", 1, "Déséquilibre C-V", "deseq_cons_voy.txt", 0, F::Perso, T::Perso, B::Aucun},
    {"autres", 2, "Anaverbes", "anaverbes.txt", 0, F::Multi, T::nbechduo, B::Image2},
    {"autres", 3, "Fausses transitivités", "transifausses.txt", 0, F::Perso, T::Perso, B::Aucun},
    {"autres", 4, "S final obligatoire", "s_final.txt", 0, F::Perso, T::Perso, B::Aucun},
    {"autres", 5, "Benjamins uniques", "benj_uni.txt", 0, F::Perso, T::Perso, B::Aucun},
    {"autres", 6, "Verbe+1=Verbe", "vbavb.txt", 0, F::Perso, T::Perso, B::Image2},
    {"autres", 7, "", "", 0, F::Perso, T::Perso, B::Aucun},
};

// One raw category, with the same fields as Categorie except nbLignes, which tables() computes
// from the rows. Its extras are kept as a single blank-separated string until they are split.
struct BrutCategorie {
    const char *code;
    const char *bouton;
    const char *legende;
    const char *groupe;
    const char *typ;
    bool total;
    const char *extras; // blank-separated object names
};

// Categories are listed in button order, and each one's position here becomes its value in
// indexCategorie. "lc78" has no rows of its own: its screen shows Command8 and Command9, which
// lead to "78lca" and "78lcb", whose groupe is Command7_4, the lc78 button.
constexpr BrutCategorie kCategories[] = {
    {"bt", "Command1", "BASES TECHNIQUES", "", "", false, ""},
    {"ta", "Command2", "TECHNIQUE APPROFONDIE", "", "", false, ""},
    {"conja", "Command7_0", "Conjugaisons uniques", "Command3", "", false, ""},
    {"6", "Command7_1", "6 lettres", "Command3", "", true, ""},
    {"7", "Command7_2", "7 lettres", "Command3", "", true, ""},
    {"8", "Command7_3", "8 lettres", "Command3", "", true, ""},
    {"lc78", "Command7_4", "Lettre chère   7 et 8 L", "Command3", "", false, "Command8 Command9"},
    {"78lca", "Command8", "poids < 12", "Command7_4", "", true, ""},
    {"78lcb", "Command9", "poids > 11", "Command7_4", "", true, ""},
    {"duos7", "Command7_5", "Duos 7 lettres", "Command4", "", true, ""},
    {"duos8", "Command7_6", "Duos 8 lettres", "Command4", "", true, ""},
    {"trios", "Command7_7", "Trios 7 et 8 L", "Command4", "", true, ""},
    {"quatquin", "Command7_8", "Quatuors et plus  7 et 8 L", "Command4", "", true,
     "Command11_0 Command11_1"},
    {"conjm", "Command7_9", "Conjugaisons", "Command4", "", true, ""},
    {"formdif", "Command15_0", "Formations difficiles", "Command5", "", false, ""},
    {"rallong", "Command15_1", "Rallonges d'une lettre", "Command5", "rallong", false, ""},
    {"autres", "Command15_2", "Listes diverses", "Command5", "", false, "Text2 Command16"},
};

// Everything tables() builds: the groups, the categories and rows in table order, the rows of each
// category code, and each category's position in categories, so a lookup by code avoids a scan.
struct Tables {
    QList<Groupe> groupes;
    QList<Categorie> categories;
    QList<Ligne> toutes;
    QHash<QString, QList<Ligne>> parCode;
    QHash<QString, qsizetype> indexCategorie;
};

const Tables &tables()
{
    // This is built on the first call and never changed afterwards. C++ runs the initialiser of a
    // function-local static only once, even when first calls happen concurrently.
    static const Tables t = [] {
        Tables r;
        for (const Brut &b : kLignes) {
            Ligne l;
            l.code = QString::fromLatin1(b.code);
            l.ligne = b.ligne;
            l.titre = QString::fromUtf8(b.titre);
            l.fichier = QString::fromLatin1(b.fichier);
            l.parties = b.parties;
            l.fenetre = b.fenetre;
            l.taille = b.taille;
            l.badge = b.badge;
            r.toutes.append(l);
            // Rows are appended in table order, so each category's list holds its rows by
            // position. ligne() and elementBadge() rely on each category's rows appearing together
            // in kLignes, numbered from 0 without gaps, so that position n is row n.
            r.parCode[l.code].append(l);
        }
        for (const BrutCategorie &b : kCategories) {
            Categorie c;
            c.code = QString::fromLatin1(b.code);
            c.bouton = QString::fromLatin1(b.bouton);
            c.legende = QString::fromUtf8(b.legende);
            c.groupe = QString::fromLatin1(b.groupe);
            c.typ = QString::fromLatin1(b.typ);
            c.total = b.total;
            // Splitting with SkipEmptyParts turns an empty string into an empty list and ignores
            // doubled blanks, so "Text2 Command16" gives exactly two names.
            c.extras = QString::fromLatin1(b.extras).split(u' ', Qt::SkipEmptyParts);
            // Categories are built after all rows because nbLignes is read from parCode. A code
            // with no rows, such as "lc78", gets 0 from value()'s empty default.
            c.nbLignes = int(r.parCode.value(c.code).size());
            // The index is the list size before the append, which is the position the category is
            // about to take.
            r.indexCategorie.insert(c.code, r.categories.size());
            r.categories.append(c);
        }
        // Builds numbered object names: ("Command7", 0, 4) gives Command7_0 through Command7_4,
        // the buttons of the five categories whose groupe is Command3.
        const auto boutons = [](const char *prefixe, int de, int a) {
            QStringList noms;
            for (int i = de; i <= a; ++i)
                noms << QStringLiteral("%1_%2").arg(QLatin1String(prefixe)).arg(i);
            return noms;
        };
        const QString ods7 = QStringLiteral("(ODS 7)");
        const QString ods5 = QStringLiteral("(ODS 5)");
        // A group either names a category shown straight away ("bt", "ta") and has no buttons, or
        // leaves categorie empty and lists the category buttons it reveals. The third string is
        // its tooltip.
        r.groupes = {
            {QStringLiteral("Command1"), QStringLiteral("BASES TECHNIQUES"), ods7,
             QStringLiteral("bt"), {}},
            {QStringLiteral("Command2"), QStringLiteral("TECHNIQUE APPROFONDIE"), ods7,
             QStringLiteral("ta"), {}},
            {QStringLiteral("Command3"), QStringLiteral("SCRABBLES UNIQUES"), ods7, {},
             boutons("Command7", 0, 4)},
            {QStringLiteral("Command4"), QStringLiteral("SCRABBLES MULTIPLES"), ods5, {},
             boutons("Command7", 5, 9)},
            {QStringLiteral("Command5"), QStringLiteral("AUTRES LISTES"), ods5, {},
             boutons("Command15", 0, 2)},
        };
        return r;
    }();
    return t;
}

} // namespace

const QList<Groupe> &groupes() { return tables().groupes; }

const QList<Categorie> &categories() { return tables().categories; }

const Categorie *categorie(const QString &code)
{
    const Tables &t = tables();
    const auto it = t.indexCategorie.constFind(code);
    // The pointer addresses an element of the static category list, so it does not dangle. It is
    // nullptr for any code not in kCategories.
    return it == t.indexCategorie.cend() ? nullptr : &t.categories.at(*it);
}

QStringList codes()
{
    QStringList r;
    for (const Categorie &c : categories())
        r << c.code;
    return r;
}

const QList<Ligne> &lignes(const QString &code)
{
    // Unknown codes and "lc78" get this shared empty list, so the returned reference always refers
    // to a living object.
    static const QList<Ligne> aucune;
    const Tables &t = tables();
    const auto it = t.parCode.constFind(code);
    return it == t.parCode.cend() ? aucune : *it;
}

const Ligne *ligne(const QString &code, int n)
{
    const QList<Ligne> &ls = lignes(code);
    // n is a position in the category's list, which equals the row number because rows are stored
    // in order. A negative or too large n gives nullptr; for example, "conja" has 8 rows, so n = 8
    // fails.
    return n >= 0 && n < ls.size() ? &ls.at(n) : nullptr;
}

const QList<Ligne> &toutesLesLignes() { return tables().toutes; }

QString fichierPartie(const QString &fichier, QChar lettre)
{
    QString base = fichier;
    // Only a trailing ".txt" is removed before the suffix is added. A name without it keeps its
    // whole text, so "abc" with 'a' gives "abc_a.txt".
    if (base.endsWith(QLatin1String(".txt")))
        base.chop(4);
    return base + u'_' + lettre + QLatin1String(".txt");
}

QString lettresParties(const Ligne &l)
{
    // Takes the first parties letters of "abcd": 3 gives "abc" and 0 gives an empty string, so an
    // undivided row yields no part files.
    return QStringLiteral("abcd").left(l.parties);
}

QStringList fichiersParties(const Ligne &l)
{
    QStringList r;
    for (QChar c : lettresParties(l))
        r << fichierPartie(l.fichier, c);
    return r;
}

QStringList tousLesFichiers()
{
    QStringList r;
    for (const Ligne &l : toutesLesLignes())
        if (!l.fichier.isEmpty() && !r.contains(l.fichier))
            r << l.fichier;
    return r;
}

QStringList toutesLesParties()
{
    QStringList r;
    for (const Ligne &l : toutesLesLignes())
        r << fichiersParties(l);
    return r;
}

Fenetre fenetre(const QString &code, int n, bool persomulti)
{
    const Ligne *l = ligne(code, n);
    if (!l)
        return Fenetre::Form1;
    // Perso rows follow the persomulti setting, while the others keep their fixed window. So
    // "autres" row 2 opens Multi whatever the setting, while row 0 switches between Form1 and
    // Multi.
    if (l->fenetre == Fenetre::Perso)
        return persomulti ? Fenetre::Multi : Fenetre::Form1;
    return l->fenetre;
}

Taille taille(const QString &code, int n, bool persomulti)
{
    const Ligne *l = ligne(code, n);
    if (!l)
        return Taille::nbechuni;
    // The same rule applies to the size member: a Perso row samples with nbechduo in multi mode
    // and with nbechuni otherwise.
    if (l->taille == Taille::Perso)
        return persomulti ? Taille::nbechduo : Taille::nbechuni;
    return l->taille;
}

qint16 valeurTaille(const users::Reglages &r, Taille t)
{
    // The switch names every enumerator and has no default, so compilers can warn about a new
    // Taille. nbechuni and Perso both break out to the nbechuni fallback below.
    switch (t) {
    case Taille::nbechduo: return r.nbechduo;
    case Taille::nbechtri: return r.nbechtri;
    case Taille::nbechqua: return r.nbechqua;
    case Taille::nbechqui: return r.nbechqui;
    case Taille::nbechuni:
    case Taille::Perso: break;
    }
    return r.nbechuni;
}

QString nomTaille(Taille t)
{
    switch (t) {
    case Taille::nbechduo: return QStringLiteral("nbechduo");
    case Taille::nbechtri: return QStringLiteral("nbechtri");
    case Taille::nbechqua: return QStringLiteral("nbechqua");
    case Taille::nbechqui: return QStringLiteral("nbechqui");
    case Taille::nbechuni: return QStringLiteral("nbechuni");
    // Perso has no settings member of its own and falls through to the name "perso".
    case Taille::Perso: break;
    }
    return QStringLiteral("perso");
}

int elementParties(const QString &code, int n)
{
    // In "bt" only rows 3 and 5 are divided, and they share the part buttons' first two elements:
    // row 3 uses 0 and row 5 uses 1. Every other category uses its row number; for example, "ta"
    // row 4 uses element 4.
    if (code == QLatin1String("bt")) {
        if (n == 3)
            return 0;
        if (n == 5)
            return 1;
    }
    return n;
}

int ligneDePartie(const QString &code, int element)
{
    for (const Ligne &l : lignes(code))
        if (l.divisee() && elementParties(code, l.ligne) == element)
            return l.ligne;
    return -1;
}

int elementBadge(const QString &code, int n)
{
    const Ligne *l = ligne(code, n);
    if (!l || l->badge == Badge::Aucun)
        return -1;
    // Counts the earlier rows that carry the same badge. In "bt", row 5 (Image3) follows Image3
    // rows 0 and 4, so it uses element 2; row 3 (Image2) follows row 2, so it uses 1. The loop
    // stops at row n, which relies on rows being in order.
    int element = 0;
    for (const Ligne &avant : lignes(code)) {
        if (avant.ligne == n)
            break;
        if (avant.badge == l->badge)
            ++element;
    }
    return element;
}

} // namespace menu
