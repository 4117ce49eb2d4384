/*
 * Holds the menu's fixed help texts and looks them up. kTitres gives the help for each row's
 * caption, and kTout gives the help for each row's "Tout" button. Both are keyed by category code,
 * and one set may serve several codes. chercher scans a table in order and returns the text of the
 * first set whose codes include the category; an unknown code, a row out of range or a row with no
 * text gives an empty string. aideFixe finds the help of a named control in kFixes, and two
 * functions return the personal-list texts.
 */
#include "menu/aide.h"

#include "menu/catalogue.h"

#include <array>

namespace menu {

namespace {

// One set of row texts and the categories that share it; nullptr where a
// row has no text.
struct Jeu {
    // At most three codes per set; unused slots are value-initialised to nullptr, which is why
    // chercher tests each code.
    std::array<const char *, 3> codes;
    // Rows past the last text given are value-initialised to nullptr, so they have no help.
    std::array<const char *, kLignesMax> textes;
};

// The same sentence serves two rows of the "conja" set.
constexpr auto kConjNonConj =
    "Retrouvez l'unique solution non conjuguée ayant au moins 2 anagrammes conjuguées !";
// Shared by the first four rows of the "formdif" set.
constexpr auto kFormdifCourants =
    "Mots courants difficiles à former. De AAAINOPR à AEGIOTUZ en passant évidemment par "
    "CEIINOPT ! Ne pas conjuguer si possible.";
// Shared by the last four rows of the "formdif" set.
constexpr auto kFormdifRares =
    "Formations rares et atypiques (algorithme Brisande) (solutions uniques, parfois conjuguées)";
// Every row of the "rallong" set shows this same text.
constexpr auto kRallonges = "Rallonges particulières à privilégier (CELEBRET plutôt que "
                            "CELEBRER). ?=plusieurs solutions";

// "6", "7" and "8" share one set of texts. "78lca" and "78lcb" appear only in kTout, so their
// captions have no help.
constexpr Jeu kTitres[] = {
    {{"bt"},
     {"Sans doute les mots les plus utiles du scrabbleur qui débute !",
      "Juste après les mots de 2 lettres, l'outil indispensable du scrabbleur !",
      "Conjuguer, le sésame du scrabbleur. Pas de survie sans verbe !!",
      "Première liste un peu difficile à maîtriser, mais tellement pratique...",
      "Les lettres chères ça finit toujours par payer ! 4L : très utiles.",
      "5L avec une lettre chère : le petit plus sympa."}},
    {{"ta"},
     {"6L avec une lettre chère : complément technique de qualité et parfois des scrabbles !",
      "Difficile de s'en passer, ils tombent tellement souvent !",
      "Le début de l'expertise avec cette base massive et peu évidente. Courage requis mais "
      "vous en récolterez les fruits.",
      "La dernière base de verbes utile pour scrabbler en 8L. Seulement 2 formes (-E et -A) "
      "mais c'est déjà ça. Le début du perfectionnisme.",
      "Pas toujours utiles et à mon avis pas indispensable avant la 2ème série. Peut néanmoins "
      "rendre de fiers services évidemment.",
      "Une base très difficile et il faut bien le dire peu utile (même pour les N1). Pour ceux "
      "qui visent la super série !"}},
    {{"conja"},
     {"Les formes sans anagrammes des verbes défectifs",
      "Formes conjuguées atypiques uniques 7L. La plupart vous sembleront faciles mais certains "
      "feront la différence.",
      "Formes conjuguées atypiques uniques 8L. La plupart vous sembleront faciles mais certains "
      "feront la différence.",
      "Formes conjuguées uniques 7L. Un bon test de connaissance des verbes.",
      "Formes conjuguées uniques 8L. Un bon test de connaissance des verbes.", kConjNonConj,
      kConjNonConj,
      "Retrouvez l'unique solution non conjuguée ayant au moins 2 anagrammes conjuguées "
      "(sélection)."}},
    {{"6", "7", "8"},
     {"Les tirages les plus lourds sans lettre chère. Plusieurs lettres semi-chères donc. Ca ne "
      "sort pas souvent mais ça fait mal.",
      "Tirages lourds, très divers, comme 2 lettres à 4 pts ou 3 à 3 pts.",
      "Que des lettres à 1 pt, une hantise du scrabbleur ! Très utiles !",
      "Tirages relativement lourds mais qu'on voit de temps en temps.",
      "Une seule lettre à 2 pts : D G ou M, avec des lettres à 1 pt. Pas facile !",
      "Pas évident car pas mal de mots et répartition très variée.",
      "Le poids le plus dur : B C P DG DM GM DD GG MM avec lettres à 1 pt.",
      "Difficile également : 1+1+1 ou 2+1 ou 3."}},
    {{"duos7", "duos8"},
     {"Duos purs : aucune autre anagramme", "Duos impurs : au moins une autre anagramme conjuguée",
      "Duos purs : sélection", "Duos purs : sélection poids 5 6 7",
      "Duos purs : sélection poids 0 1 4", "Duos purs : sélection poids 2 3",
      "Duos : le tirage est l'une des 2 anagrammes"}},
    {{"trios"},
     {"Trios purs 7L : aucune autre anagramme",
      "Trios impurs 7L : au moins une autre anagramme conjuguée",
      "Trios purs 8L : aucune autre anagramme",
      "Trios impurs 8L : au moins une autre anagramme conjuguée"}},
    {{"quatquin"},
     {"Quatuors purs 7L : aucune autre anagramme",
      "Quatuors impurs 7L : au moins une autre anagramme conjuguée",
      "Quatuors purs 8L : aucune autre anagramme",
      "Quatuors impurs 8L : au moins une autre anagramme conjuguée",
      "Quintets purs 7L : aucune autre anagramme",
      "Quintets impurs 7L : au moins une autre anagramme conjuguée", "Quintets 8L purs et impurs"}},
    {{"conjm"},
     {"Duos de 2 formes conjuguées 7L", "Duos de 2 formes conjuguées 8L",
      "Trios de 3 formes conjuguées 7L", "Trios de 3 formes conjuguées 8L",
      "Quatuors de 4 formes conjuguées 7L", "Quatuors de 4 formes conjuguées 8L",
      "Quintets de 5 formes conjuguées 7 et 8L"}},
    {{"formdif"},
     {kFormdifCourants, kFormdifCourants, kFormdifCourants, kFormdifCourants, kFormdifRares,
      kFormdifRares, kFormdifRares, kFormdifRares}},
    {{"rallong"},
     {kRallonges, kRallonges, kRallonges, kRallonges, kRallonges, kRallonges, kRallonges,
      kRallonges}},
    {{"autres"},
     {"Mots invariables de 3 à 9 lettres (hors finale S X Z)",
      "Solutions présentant un fort déséquilibre consonnes/voyelles",
      "Verbes ayant une ou deux anagrammes également verbes (liste Corvel)",
      "Ce qu'il faut jouer avec une \"fausse transitivité\" (ACEENOT ne donne pas canotée mais "
      "ACETONE par exple) (aides de Ostral et Corvel)",
      "Solutions n'existant qu'avec le S final, hors habitants et terminaisons évidentes (liste "
      "initiale Corvel)",
      "Un benjamin unique de 3L à retrouver à partir de mots de 5 à 7 lettres (liste Corvel)",
      "Tirages sous la forme VERBE+1 qui donnent aussi un verbe."}},
};

// Phrases that many rows of kTout repeat, kept once here.
constexpr auto kExhaustif = "Exhaustif";
constexpr auto kSelectionUnique = "Sélection. Solution unique.";
constexpr auto kExhaustifUnique = "Exhaustif. Solution unique.";
constexpr auto kExhaustifNonConj = "Exhaustif. Solution non conjuguée unique.";
constexpr auto kSelectionsUniques = "Sélection. Solutions uniques.";
constexpr auto kSansConjugaison = "Exhaustif sans conjugaison, c'est pour ça qu'il y en a autant !";
// Used by every row of the "78lca" set.
constexpr auto kLca = "Exhaustif, c'est pour ça qu'il y en a autant !";
constexpr auto kSansEvidentes = "Sans solutions évidentes ou redondantes";
constexpr auto kPursImpurs = "Purs et impurs exhaustifs";
// Used by the first two rows of the "duos8" set.
constexpr auto kDuos8 = "Exhaustif sans les duos de 7L au pluriel";
// Used by the last two rows of the "trios" set.
constexpr auto kTrios8 = "Sans les trios de 7L au pluriel";
constexpr auto kQuatuors8 = "Sans les quatuors de 7L au pluriel";

// Where a row has two pieces, a line break joins them.
constexpr Jeu kTout[] = {
    {{"bt"},
     {"Sauf 2-3 conjugaisons, exhaustif", "Sans lettre chère. Sans anagrammes trop multiples.",
      "Sélection (total=246)",
      "Sélection (total=712)\r\n"
      "La base a été divisée en 3 pour être travaillée plus facilement.",
      "Presque exhaustif",
      "Presque exhaustif\r\n"
      "La base a été divisée en 2 pour être travaillée plus facilement."}},
    {{"ta"},
     {"Sélection (total=970). Divisée en 2.",
      "Sélection (total=1215)\r\n"
      "Seulement 1er et 2ème groupe. Divisée en 4.",
      "Sélection (total=1467)\r\n"
      "Seulement 1er et 2ème groupe. Divisée en 4.",
      "Sélection (total=1300). Mettez la police 2 !\r\n"
      "Seulement 1er et 2ème groupe. Divisée en 4.",
      "Sélection (total=1568). Sans lettre chère ni anagrammes trop multiples. Préférez un nom à "
      "une conjugaison. Divisée en 2.",
      "Sélection (total=3676). Sans lettre chère ni anagrammes trop multiples. Préférez un nom de "
      "5L (pas conj ni pluriel). Divisée en 4."}},
    {{"conja"},
     {kSelectionUnique, kSelectionUnique, "Sélection. Solution unique. Divisée en 2.",
      kExhaustifUnique, kExhaustifUnique, kExhaustifNonConj, kExhaustifNonConj,
      "Sélection. Solution non conjuguée unique."}},
    {{"6", "7", "8"},
     {kSelectionsUniques, kSelectionsUniques, kSelectionsUniques, kSelectionsUniques,
      kSelectionsUniques, kSelectionsUniques, kSelectionsUniques, kSelectionsUniques}},
    {{"78lca"}, {kLca, kLca, kLca, kLca, kLca, kLca, kLca, kLca}},
    {{"78lcb"},
     {kSansConjugaison, kSansConjugaison, kSansConjugaison, kSansConjugaison, kSansConjugaison}},
    {{"duos7"},
     {kExhaustif, kExhaustif, kSansEvidentes, kSansEvidentes, kSansEvidentes, kSansEvidentes,
      kPursImpurs}},
    {{"duos8"},
     {kDuos8, kDuos8, kSansEvidentes, kSansEvidentes, kSansEvidentes, kSansEvidentes, kPursImpurs}},
    {{"trios"}, {kExhaustif, kExhaustif, kTrios8, kTrios8}},
    {{"quatquin"},
     {kExhaustif, kExhaustif, kQuatuors8, kQuatuors8, kExhaustif, kExhaustif,
      "Sans les quintets de 7L au pluriel"}},
    {{"conjm"},
     {kExhaustif, kExhaustif, kExhaustif, kExhaustif, kExhaustif, kExhaustif, kExhaustif}},
};

// N is deduced from the array, so the two tables, though of different sizes, share one lookup.
template <std::size_t N>
QString chercher(const Jeu (&jeux)[N], const QString &code, int ligne)
{
    // The row is checked before it indexes textes: -1 or kLignesMax gives an empty string.
    if (ligne < 0 || ligne >= kLignesMax)
        return {};
    // The scan returns at the first matching set, so a code listed in two sets only ever gets the
    // first set's text.
    for (const Jeu &j : jeux)
        for (const char *c : j.codes)
            if (c && code == QLatin1String(c))
                return j.textes[ligne] ? QString::fromUtf8(j.textes[ligne]) : QString();
    return {};
}

// Each entry pairs a control's name with its help text and a flag; only Command22 carries true.
constexpr AideFixe kFixes[] = {
    {"app", "Mode apprentissage : les erreurs ne sont pas stockées dans le fichier de révisions",
     false},
    {"Command10", "Reprendre une activité normale !", false},
    {"Command12",
     "Régler les options : chronomètre, taille des échantillons, couleurs des pourcentages.",
     false},
    {"Command13", "A propos du logiciel", false},
    {"Command6", "Echantillon aléatoire (150 mots par défaut, voir les options)", false},
    {"Command22",
     "Toutes les erreurs que vous faites sont ajoutées dans un fichier de révisions "
     "retravaillable ici.",
     true},
    {"Label6",
     "Dernier score réalisé. Clic = historique.\r\n"
     "T=tout ; E=échantillon ; Ts=tout en plusieurs fois ; R=révisions",
     false},
};

} // namespace

QString aideTitre(const QString &code, int ligne)
{
    // Help for row `ligne`'s caption in the category `code`.
    return chercher(kTitres, code, ligne);
}

QString aideTout(const QString &code, int ligne)
{
    // Help for the "Tout" button of row `ligne` in the category `code`.
    return chercher(kTout, code, ligne);
}

const AideFixe *aideFixe(const QString &controle)
{
    // The names must match exactly; an unknown control gives nullptr, which callers must test
    // before using the entry.
    for (const AideFixe &a : kFixes)
        if (controle == QLatin1String(a.controle))
            return &a;
    return nullptr;
}

QString aidePersoInformation()
{
    // Fixed help text for the personal list's information control.
    return QStringLiteral("Fichier personnel, à placer dans le répertoire /listes");
}

QString aidePersoSeconde()
{
    // The "\r\n" puts the appended constant on a line of its own, the same line break the tables
    // use.
    return QStringLiteral("Fabriquez vos propres listes ! Allez faire un tour sur le site de "
                          "Corvel :\r\n") +
           QLatin1String(kAdresseCorvel);
}

} // namespace menu
