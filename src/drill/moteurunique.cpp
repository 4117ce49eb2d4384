/*
 * Runs a drill where each draw has one solution. charger reads draw;solution lines into parallel
 * vectors, echantillonner can cut them to a random sample, and nouvellePage places up to thirty
 * remaining draws on a page. corriger judges a whole page; juger gives per-row verdicts for the
 * seconds rule and keeps them in etatligne. Without that rule a draw goes once its right answers
 * reach the threshold; with it a row marked quick and right is eliminated at correction. Misses
 * are kept once per distinct line, and purgerliste compacts the list after each correction.
 */
#include "drill/moteurunique.h"

#include "core/textfile.h"
#include "drill/communmoteurs.h"
#include "drill/fichiersexercice.h"

#include <algorithm>

namespace drill {

// Entry i goes with bit 1u << i in corriger, matching the Marqueur enumeration.
const char *const kListesMarqueurs[kNbMarqueurs] = {
    "listes/ods5.txt", "listes/ods6.txt", "listes/ods7.txt", "listes/vbi.txt", "listes/inv.txt",
};

namespace {

// A row is marked when its expected word is in the list.
void marquer(const char *fichier, unsigned bit, const IndexVues &attendus,
             std::vector<LigneCorrigee> &rangees)
{
    // Every row expecting a word of the list gets the bit ORed into its markers.
    drill::marquer(QString::fromLatin1(fichier), attendus,
                   [&rangees, bit](int r) { rangees[static_cast<size_t>(r)].marqueurs |= bit; });
}

// Notes: word line, note line, ...; the words end at the first empty word
// line; when a word has several notes the last one stays. A word line with
// no note line after it (a cut file) gives no note.
void noter(const IndexVues &attendus, std::vector<LigneCorrigee> &rangees)
{
    QString texte;
    core::readText(QString::fromLatin1(kFichierNotes), texte);
    const QList<QStringView> infos = core::splitLineViews(texte);
    const quint64 masque = longueurs(attendus);
    // Steps by two, word line then note line. Lines W, N, an empty line, then X stop at the empty
    // third line, so X is never read.
    for (qsizetype i = 0; i + 1 < infos.size(); i += 2) {
        if (infos[i].isEmpty())
            break;
        if (!longueurPossible(masque, infos[i].size()))
            continue;
        const auto it = attendus.find(infos[i]);
        if (it == attendus.end())
            continue;
        for (int r : it->second) {
            LigneCorrigee &l = rangees[static_cast<size_t>(r)];
            // Both boxes of the row show the note as their tooltip, and plat flags the row.
            l.infobulleTirage = l.infobulleSolution = infos[i + 1].toString();
            l.plat = true;
        }
    }
}

} // namespace

MoteurUnique::Chargement MoteurUnique::charger(const QString &fichier)
{
    Chargement c;
    fich = fichier;
    nbfautes = 0;
    motsrates.clear();
    rates_.clear();
    tirages.clear();
    sols.clear();
    dernierTirageLong_ = false;

    QStringList lignes;
    c.introuvable = !core::readLines(fichier, lignes);
    tirages.reserve(static_cast<size_t>(lignes.size()));
    sols.reserve(static_cast<size_t>(lignes.size()));
    LigneUnique l;
    for (const QString &ligne : std::as_const(lignes)) {
        if (!lireLigneUnique(ligne, l)) {
            ++c.ignorees;
            continue;
        }
        dernierTirageLong_ = l.tirage.size() >= 9;
        tirages.push_back(l.tirage);
        sols.push_back(l.solution);
    }
    c.lignes = static_cast<qsizetype>(tirages.size());
    // Each draw counts as one word: nbmots is the list size here and the sample size after
    // echantillonner.
    nbtirages = nbmots = c.lignes;
    reussites.assign(tirages.size(), 0);
    pagetirages.fill(-1);
    // -1 means no verdict yet for the row.
    etatligne.fill(-1);
    lignesPage_ = 0;
    return c;
}

void MoteurUnique::echantillonner(qsizetype k, std::mt19937_64 &hasard)
{
    const qsizetype n = nbtirages;
    // Asking for 50 from a list of 30 keeps 30; a negative request keeps none.
    k = std::clamp<qsizetype>(k, 0, n);
    const std::vector<qsizetype> choix = tirerSansRemise(n, k, hasard);
    std::vector<QString> t, s;
    t.reserve(choix.size());
    s.reserve(choix.size());
    for (qsizetype i : choix) {
        t.push_back(tirages[static_cast<size_t>(i)]);
        s.push_back(sols[static_cast<size_t>(i)]);
    }
    tirages = std::move(t);
    sols = std::move(s);
    reussites.assign(tirages.size(), 0);
    // The run's word count restarts at the sample size.
    nbtirages = nbmots = k;
}

int MoteurUnique::nouvellePage(std::mt19937_64 &hasard)
{
    // At most thirty rows, fewer when fewer draws remain.
    const int c = static_cast<int>(std::min<qsizetype>(kLignesPage, nbtirages));
    pagetirages.fill(-1);
    const std::vector<qsizetype> choix = tirerSansRemise(nbtirages, c, hasard);
    for (int k = 0; k < c; ++k)
        pagetirages[static_cast<size_t>(k)] = static_cast<int>(choix[static_cast<size_t>(k)]);
    // A new page starts with no verdicts.
    etatligne.fill(-1);
    lignesPage_ = c;
    return c;
}

bool MoteurUnique::ligneRemplie(int ligne) const
{
    return ligne >= 0 && ligne < kLignesPage && pagetirages[static_cast<size_t>(ligne)] >= 0;
}

QString MoteurUnique::tirageDeLigne(int ligne) const
{
    return ligneRemplie(ligne) ? tirages[static_cast<size_t>(pagetirages[static_cast<size_t>(ligne)])]
                               : QString();
}

QString MoteurUnique::solutionDeLigne(int ligne) const
{
    return ligneRemplie(ligne) ? sols[static_cast<size_t>(pagetirages[static_cast<size_t>(ligne)])]
                               : QString();
}

// etatligne holds -1 for no verdict, 1 for quick and right, 0 for failed. Only a row that is
// filled gets a verdict; other rows leave the lamp unchanged.
Voyant MoteurUnique::juger(int ligne, const QString &reponse, int tempscase, double seuil)
{
    if (!ligneRemplie(ligne))
        return Voyant::Inchange;
    int &etat = etatligne[static_cast<size_t>(ligne)];
    const bool juste = reponse == solutionDeLigne(ligne);
    // Strictly below: with seuil 5 a right answer typed in exactly 5 is slow and gets NON.
    const bool rapide = tempscase < seuil;
    if (juste && rapide) {
        // A row failed once stays failed for the rest of the page.
        if (etat == 0)
            return Voyant::Inchange;
        etat = 1;
        return Voyant::OK;
    }
    // Wrong or slow sets 0 even over an earlier 1, and from then on a quick right answer only
    // gives Inchange.
    etat = 0;
    return Voyant::NON;
}

Correction MoteurUnique::corriger(const QStringList &reponses, const ReglesCorrection &regles)
{
    Correction c;
    c.lignes = lignesPage_;
    c.rangees.resize(static_cast<size_t>(c.lignes));

    for (int r = 0; r < c.lignes; ++r) {
        LigneCorrigee &l = c.rangees[static_cast<size_t>(r)];
        l.tirage = tirageDeLigne(r);
        l.attendu = solutionDeLigne(r);
        l.texteTirage = l.tirage;
        l.texteSolution = reponses.value(r);
    }
    // The views point into c.rangees[r].attendu, so rangees must not be resized while attendus is
    // in use.
    IndexVues attendus;
    for (int r = 0; r < c.lignes; ++r)
        attendus[QStringView(c.rangees[static_cast<size_t>(r)].attendu)].push_back(r);
    for (int m = 0; m < kNbMarqueurs; ++m)
        marquer(kListesMarqueurs[m], 1u << m, attendus, c.rangees);
    noter(attendus, c.rangees);

    // The answer that was never left (F12 or the countdown at 0) gets its
    // verdict here; the boxes left before were judged as they were left.
    if (regles.secondes && ligneRemplie(regles.casecourante) && regles.casecourante < c.lignes)
        c.voyant = juger(regles.casecourante, reponses.value(regles.casecourante),
                         regles.tempscase, regles.seuil);

    // Every missed row of the page, including lines already in motsrates.
    QStringList manquees;

    for (int r = 0; r < c.lignes; ++r) {
        LigneCorrigee &l = c.rangees[static_cast<size_t>(r)];
        const auto t = static_cast<size_t>(pagetirages[static_cast<size_t>(r)]);
        const QString reponse = reponses.value(r);
        if (reponse == l.attendu) {
            l.juste = true;
            ++c.trouves;
            // Under the seconds rule a right answer adds no success; elimination there comes only
            // from etatligne.
            if (!regles.secondes) {
                ++reussites[t];
                // With seuil 2 a draw goes at its second right answer; a cleared draw marks it for
                // compacter.
                if (regles.seuil <= reussites[t]) {
                    tirages[t].clear();
                    sols[t].clear();
                }
            }
            continue;
        }
        // An empty answer shows the draw in the answer box. With "rallong" the draw is shown and
        // the typed text moves to the tooltip. Otherwise the typed text stays, struck through,
        // with the draw in the tooltip. In all three cases the draw box then shows the solution.
        if (reponse.isEmpty()) {
            l.traitement = Traitement::Vide;
            l.texteSolution = l.tirage;
        } else if (regles.typ == u"rallong") {
            l.traitement = Traitement::Rallong;
            l.infobulleSolution = QStringLiteral("Vous aviez saisi: ") + reponse;
            l.texteSolution = l.tirage;
        } else {
            l.traitement = Traitement::Autre;
            l.infobulleSolution = QStringLiteral("Tirage: ") + l.tirage;
            l.barre = true;
        }
        // The draw;solution line is both the key for distinct misses and the line written to the
        // revision file.
        const QString ligne = l.tirage + u';' + l.attendu;
        if (!dejarate(ligne)) {
            ++nbfautes;
            motsrates.push_back(ligne);
            rates_.insert(ligne);
        }
        manquees.append(ligne);
        l.texteTirage = l.attendu;
    }

    // The revision file takes the missed lines it lacks, except in a
    // revision run and in learning mode.
    if (!manquees.empty() && regles.toue != u"R" && !regles.app)
        c.revisionEchouee = !ajouterRevisions(cheminRevision(regles.util, fich), manquees);

    // Runs before purgerliste, which resets pagetirages. Only rows whose last verdict was quick
    // and right are cleared.
    if (regles.secondes) {
        for (int r = 0; r < kLignesPage; ++r) {
            if (etatligne[static_cast<size_t>(r)] == 1 && ligneRemplie(r)) {
                const auto t = static_cast<size_t>(pagetirages[static_cast<size_t>(r)]);
                tirages[t].clear();
                sols[t].clear();
            }
        }
    }

    purgerliste();
    c.finDeListe = nbtirages == 0;
    return c;
}

void MoteurUnique::purgerliste()
{
    // Eliminated draws drop out here; nbtirages becomes the count left.
    nbtirages = compacter(tirages, sols, reussites, nbtirages);
    // The page's indexes no longer point at its draws.
    pagetirages.fill(-1);
    lignesPage_ = 0;
}

Historique MoteurUnique::enregistrerFin(const QDateTime &quand, const QString &toue,
                                         const QString &util)
{
    // nbmots is the list or sample size; nbfautes is the number of distinct missed lines.
    return enregistrerHistorique(nbmots, nbfautes, fich, quand, toue, util, pourc);
}

} // namespace drill
