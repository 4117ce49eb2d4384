/*
 * Turns a click on a menu row or a part button into a Lancement: either a refusal that carries the
 * warning text, or a launch that names the window and the file. actionLigne first writes the run
 * context (mode letter, base title, cleared type) and refreshes the sample sizes. It then checks,
 * in order, the personal-list name, the empty slot, the list file, the sample size against the
 * row's count and the revision file, and stops at the first failure. actionPartie follows the same
 * pattern for one part file. Both create the row's revision file before they launch.
 */
#include "menu/actionsligne.h"

#include "core/nombres.h"
#include "core/textfile.h"
#include "drill/fichiersexercice.h"

#include <QDir>

namespace menu {

namespace {

QString cheminListe(const QString &fichier)
{
    // The folder and the name are joined as they are, so the name is taken relative to the lists
    // folder.
    return QString::fromLatin1(drill::kDossierListes) + fichier;
}

QString introuvable(const QString &chemin)
{
    return QStringLiteral("Liste introuvable : %1. Rien n'a été lancé.").arg(chemin);
}

// Creates the revision file if missing; the warning when it cannot be.
QString assurerRevision(const QString &util, const QString &fichier)
{
    const QString chemin = drill::cheminRevision(util, fichier);
    // An empty result means the file exists or has just been created, and nothing is refused.
    if (core::touchFile(chemin))
        return {};
    return QStringLiteral("Impossible de créer le fichier de révisions %1. Rien n'a été lancé.")
        .arg(chemin);
}

// A refusal keeps lance false and leaves fenetre at Form1, so callers must test lance before using
// fenetre.
Lancement refus(const QString &avertissement)
{
    Lancement l;
    l.avertissement = avertissement;
    return l;
}

} // namespace

QString refusNomPerso(const QString &nom)
{
    // A name made only of spaces counts as empty.
    if (nom.trimmed().isEmpty())
        return QString::fromUtf8(kNomPersoVide);
    // The history readers cut records at commas and quotes: such a list's
    // score could never be read back.
    if (nom.contains(u'/') || nom.contains(u'\\') || nom.contains(u':') || nom.contains(u',')
        || nom.contains(u'"') || nom == u"." || nom == u".." || QDir::isAbsolutePath(nom))
        return QString::fromUtf8(kNomPersoRefuse);
    return {};
}

Lancement actionLigne(Action action, const EtatLigne &etat, ContexteExercice &contexte,
                      users::Reglages &reglages)
{
    // The type is cleared first and is set only after the list checks pass, so a refusal there
    // leaves no type from an earlier run.
    contexte.typ.clear();
    contexte.toue = action == Action::Tout       ? QStringLiteral("T")
                    : action == Action::Revision ? QStringLiteral("R")
                                                 : QStringLiteral("E");
    contexte.nombase = etat.titre;
    // The sizes always follow the stored level, whatever happens next.
    if (action == Action::Echantillon)
        reglages.affecterechantillons(reglages.nbechantillon);

    // Only the personal slot of the "autres" category holds a name the user typed.
    if (etat.codecat == QLatin1String(kCodeAutres) && etat.ligne == kLignePerso) {
        const QString motif = refusNomPerso(etat.fichier);
        if (!motif.isEmpty())
            return refus(motif);
    }
    // Rows of a category never shown, or a slot left empty, name no list.
    if (etat.fichier.isEmpty())
        return refus(QStringLiteral("Aucune liste sur cette ligne."));

    Lancement l;
    // The window is worked out here but counts only when the checks below all pass.
    l.fenetre = fenetre(etat.codecat, etat.ligne, etat.persomulti);

    const QString liste = cheminListe(etat.fichier);
    // A revision run drills the revision file, which is made sure of below.
    if (action != Action::Revision && !core::fichierOrdinaire(liste))
        return refus(introuvable(liste));

    if (action == Action::Echantillon) {
        const qint16 taille = valeurTaille(reglages, menu::taille(etat.codecat, etat.ligne,
                                                                   etat.persomulti));
        // The row's count must be strictly larger than the sample size: with a size of 150, a
        // count of "150" is refused and "151" passes.
        if (!(core::lireNombre(etat.compte) > taille))
            return refus(QString::fromUtf8(kAvertissementEchantillon));
    }

    if (const Categorie *c = categorie(etat.codecat))
        contexte.typ = c->typ;
    const QString echec = assurerRevision(contexte.util, etat.fichier);
    if (!echec.isEmpty())
        return refus(echec);

    l.lance = true;
    // A revision run opens the revision file; the other runs open the list.
    l.fichier = action == Action::Revision ? drill::cheminRevision(contexte.util, etat.fichier)
                                           : liste;
    return l;
}

Lancement actionPartie(const QString &codecat, int element, QChar lettre, const QString &titre,
                       ContexteExercice &contexte)
{
    // A part run carries no mode letter.
    contexte.toue.clear();
    contexte.typ.clear();
    contexte.nombase = titre;

    const Ligne *ligne = menu::ligne(codecat, ligneDePartie(codecat, element));
    // An element that leads to no row, or a letter that row has no part for, refuses the launch.
    if (!ligne || !lettresParties(*ligne).contains(lettre))
        return refus(QStringLiteral("Cette partie n'existe pas."));

    const QString partie = cheminListe(fichierPartie(ligne->fichier, lettre));
    if (!core::fichierOrdinaire(partie))
        return refus(introuvable(partie));
    // The revision file is named after the row's whole list, not the part, so every part shares
    // the list's revision file.
    const QString echec = assurerRevision(contexte.util, ligne->fichier);
    if (!echec.isEmpty())
        return refus(echec);

    Lancement l;
    l.lance = true;
    // Parts always open in Form1.
    l.fenetre = Fenetre::Form1;
    l.fichier = partie;
    return l;
}

} // namespace menu
