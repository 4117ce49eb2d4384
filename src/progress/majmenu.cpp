/*
 * Turns the user's history file into the menu's date and score cells. The category's rows are
 * first mapped to their list and part files, the history text is read once through a checked user
 * folder, and a ColonnesScore computes one cell per row. majMenu then writes the found cells into
 * Label5 and Label6 and recolours every score label that holds text. The personal row takes its
 * name from a caller-given string, not from the catalogue's file name.
 */
#include "progress/majmenu.h"

#include "application.h"
#include "core/textfile.h"
#include "menu/catalogue.h"
#include "menu/form3.h"

#include <QLabel>
#include <QLineEdit>

namespace progress {

namespace {

ListeLigne listeDe(const menu::Ligne &l, const QString &perso)
{
    // A personal row takes `perso` in place of the catalogue's file name; its parts come from the
    // catalogue either way.
    return {l.perso() ? perso : l.fichier, menu::fichiersParties(l)};
}

} // namespace

QList<ListeLigne> listesCategorie(const QString &codecat, const QString &perso)
{
    QList<ListeLigne> r;
    for (const menu::Ligne &l : menu::lignes(codecat))
        r.append(listeDe(l, perso));
    return r;
}

ListeLigne listeDeLigne(const QString &codecat, int ligne, const QString &perso)
{
    const menu::Ligne *l = menu::ligne(codecat, ligne);
    return l ? listeDe(*l, perso) : ListeLigne{};
}

QString cheminHistorique(const QString &util)
{
    return util + QStringLiteral("/hist.dat");
}

namespace {

// The user's folder is a folder of the working folder, never a path.
bool dossierSimple(const QString &util)
{
    return !util.isEmpty() && util != u"." && util != u".." && !util.contains(u'/')
           && !util.contains(u'\\');
}

} // namespace

QString lireHistorique(const QString &util)
{
    QString historique;
    // A name that fails the check is never joined to a path, so the text stays empty and no cell
    // is found.
    if (dossierSimple(util))
        core::readText(cheminHistorique(util), historique);
    return historique;
}

std::array<Cellule, kLignes> calculerColonnes(const QString &util, const QString &codecat,
                                              const QString &perso, int seuilch, int seuilcb,
                                              const QLocale &locale)
{
    ColonnesScore colonnes(locale);
    colonnes.calculer(lireHistorique(util), listesCategorie(codecat, perso), seuilch, seuilcb);
    return colonnes.cellules();
}

QColor couleurTexte(Couleur c)
{
    switch (c) {
    case Couleur::Verte: return QColor(0, 192, 0);
    case Couleur::Orange: return QColor(255, 128, 0);
    case Couleur::Rouge: return QColor(255, 0, 0);
    case Couleur::Aucune: break;
    }
    return QColor();
}

void majMenu(Form3 &menu)
{
    Application &app = menu.application();
    const users::Reglages &r = app.reglages();
    // The personal name is the box's current text, so an unsaved edit in Text2 already decides
    // which series that row shows.
    const auto cellules = calculerColonnes(app.contexte().util, menu.codecat, menu.Text2->text(),
                                           r.seuilch, r.seuilcb);
    for (int k = 0; k < kLignes; ++k) {
        const Cellule &c = cellules[k];
        // A row with no series keeps whatever date and score it showed before.
        if (!c.trouve)
            continue;
        menu.Label5[k]->setText(c.date);
        menu.Label5[k]->adjustSize();
        menu.Label6[k]->setText(c.score);
        menu.Label6[k]->adjustSize();
    }
    // Every score cell that holds a text, written now or left from before.
    for (QLabel *l : menu.Label6) {
        const Couleur c = couleurScore(l->text(), r.seuilch, r.seuilcb);
        // Aucune leaves the palette alone, so such a label keeps the colour it already had.
        if (c == Couleur::Aucune)
            continue;
        QPalette pal = l->palette();
        pal.setColor(QPalette::WindowText, couleurTexte(c));
        l->setPalette(pal);
    }
}

} // namespace progress
