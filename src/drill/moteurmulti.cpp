/*
 * Runs a drill where each draw has two to five solutions. charger reads the list into the parallel
 * vectors tirages and sols, echantillonner can narrow it to a random sample, and nouvellePage puts
 * up to ten of the remaining draws on a page through pagetirages. corriger checks one page of
 * cells against those rows. It counts each distinct missed word once, adds to reussites per draw
 * and blanks a draw that reaches the threshold. purgerliste then compacts the vectors and empties
 * the page, so nouvellePage must run again before the next correction. marquerCases adds list
 * markers and notes to the returned cells.
 */
#include "drill/moteurmulti.h"

#include "core/textfile.h"
#include "drill/fichiersexercice.h"
#include "drill/moteurunique.h"
#include "users/reglages.h"

#include <algorithm>

namespace drill {

MoteurMulti::Chargement MoteurMulti::charger(const QString &fichier)
{
    Chargement c;
    fich = fichier;
    // Two columns is the floor: a list whose lines all have one solution still shows, times and
    // counts two cells per row.
    nbsol = 2;
    tirages.clear();
    sols.clear();
    nbfautes = 0;
    nbmots = 0;
    motsrates.clear();
    rates_.clear();
    dernierTirageLong_ = false;

    QStringList lignes;
    // A read failure is only reported; the loop still runs over whatever lignes holds.
    c.introuvable = !core::readLines(fichier, lignes);
    tirages.reserve(static_cast<size_t>(lignes.size()));
    sols.reserve(static_cast<size_t>(lignes.size()));
    LigneMulti l;
    for (const QString &ligne : std::as_const(lignes)) {
        // A line with a sixth solution has no column to show it in.
        if (!lireLigneMulti(ligne, l) || l.solutions.size() > kColonnesMax) {
            ++c.ignorees;
            continue;
        }
        // The widest kept line sets the column count. Lines with 2, 4 and 3 solutions give nbsol
        // 4, so every row shows four cells.
        nbsol = std::max(nbsol, static_cast<int>(l.solutions.size()));
        // Slots past the line's own solutions stay empty; solutionsDeLigne stops at the first
        // empty slot.
        std::array<QString, kColonnesMax> s;
        for (qsizetype k = 0; k < l.solutions.size(); ++k)
            s[static_cast<size_t>(k)] = l.solutions[k];
        // Overwritten on every kept line, so only the last kept draw decides the font size.
        dernierTirageLong_ = l.tirage.size() >= 9;
        tirages.push_back(l.tirage);
        sols.push_back(std::move(s));
    }
    c.lignes = static_cast<qsizetype>(tirages.size());
    nbtirages = c.lignes;
    // One success count per kept draw, all zero; pagetirages at -1 makes every row read as empty
    // until nouvellePage.
    reussites.assign(tirages.size(), 0);
    pagetirages.fill(-1);
    lignesPage_ = 0;
    return c;
}

// nbsol stays within 2 to 5, since loading skips lines with more than five solutions, so the
// default branch serves five columns.
qsizetype MoteurMulti::tailleEchantillon(const users::Reglages &r) const
{
    switch (nbsol) {
    case 2:
        return r.nbechduo;
    case 3:
        return r.nbechtri;
    case 4:
        return r.nbechqua;
    default:
        return r.nbechqui;
    }
}

// Copies the picked draws with their solutions into new vectors in pick order, then replaces the
// list and zeroes every success count. nbmots is left as it is.
void MoteurMulti::echantillonner(qsizetype k, std::mt19937_64 &hasard)
{
    const std::vector<qsizetype> choix = tirerSansRemise(nbtirages, k, hasard);
    std::vector<QString> t;
    std::vector<std::array<QString, kColonnesMax>> s;
    t.reserve(choix.size());
    s.reserve(choix.size());
    for (qsizetype i : choix) {
        t.push_back(tirages[static_cast<size_t>(i)]);
        s.push_back(sols[static_cast<size_t>(i)]);
    }
    tirages = std::move(t);
    sols = std::move(s);
    // Taken from what was actually copied, not from k.
    nbtirages = static_cast<qsizetype>(tirages.size());
    reussites.assign(tirages.size(), 0);
}

int MoteurMulti::nouvellePage(std::mt19937_64 &hasard)
{
    // At most ten rows: 23 draws left give a page of 10, 4 draws left give a page of 4.
    const int c = static_cast<int>(std::min<qsizetype>(kLignesPage, nbtirages));
    // Every filled row counts nbsol cells, whatever its draw's solutions.
    nbmots += static_cast<qsizetype>(nbsol) * c;
    // Rows past c keep -1, so ligneRemplie reports them empty.
    pagetirages.fill(-1);
    const std::vector<qsizetype> choix = tirerSansRemise(nbtirages, c, hasard);
    for (int k = 0; k < c; ++k)
        pagetirages[static_cast<size_t>(k)] = static_cast<int>(choix[static_cast<size_t>(k)]);
    lignesPage_ = c;
    return c;
}

bool MoteurMulti::ligneRemplie(int ligne) const
{
    // Both row accessors go through this check: an out-of-range or unfilled row yields an empty
    // result instead of an index into tirages.
    return ligne >= 0 && ligne < kLignesPage && pagetirages[static_cast<size_t>(ligne)] >= 0;
}

QString MoteurMulti::tirageDeLigne(int ligne) const
{
    if (!ligneRemplie(ligne))
        return QString();
    return tirages[static_cast<size_t>(pagetirages[static_cast<size_t>(ligne)])];
}

QStringList MoteurMulti::solutionsDeLigne(int ligne) const
{
    QStringList l;
    if (!ligneRemplie(ligne))
        return l;
    // A draw with three solutions yields three strings even when nbsol is 5.
    for (const QString &s : sols[static_cast<size_t>(pagetirages[static_cast<size_t>(ligne)])]) {
        if (s.isEmpty())
            break;
        l << s;
    }
    return l;
}

CorrectionMulti MoteurMulti::corriger(const QStringList &cases, const ReglesMulti &regles)
{
    CorrectionMulti c;
    // Taken from the page in progress; purgerliste sets it to 0 at the end, so a second correction
    // of the same page finds no rows.
    c.lignes = lignesPage_;
    c.rangees.resize(static_cast<size_t>(c.lignes));
    for (int i = 0; i < CorrectionMulti::kCases; ++i)
        c.cases[static_cast<size_t>(i)] = cases.value(i);
    QStringList revisions;

    for (int r = 0; r < c.lignes; ++r) {
        RangeeMulti &l = c.rangees[static_cast<size_t>(r)];
        // Index of the row's draw in tirages, used for its success count and its elimination.
        const auto t = static_cast<size_t>(pagetirages[static_cast<size_t>(r)]);
        const QStringList attendus = solutionsDeLigne(r);
        l.nsol = static_cast<int>(attendus.size());

        // Cells in column order; each takes a solution no earlier cell of
        // the row took, so a word typed twice counts once.
        std::array<bool, kColonnesMax> pris{};
        for (int k = 0; k < l.nsol; ++k) {
            // Cell k of row r is r + 10·k. Only the row's first nsol cells are read; cells of
            // further columns are ignored.
            const QString &texte = c.cases[static_cast<size_t>(r + kLignesPage * k)];
            for (int j = 0; j < l.nsol; ++j) {
                // Two cells typed BA, BA against solutions AB, BA: cell 0 takes BA, cell 1 finds
                // BA already taken and AB unequal, so it is wrong and AB stays missing.
                if (!pris[static_cast<size_t>(j)] && attendus[j] == texte) {
                    pris[static_cast<size_t>(j)] = true;
                    l.juste[static_cast<size_t>(k)] = true;
                    break;
                }
            }
        }
        QStringList manquants;
        for (int j = 0; j < l.nsol; ++j)
            if (!pris[static_cast<size_t>(j)])
                manquants << attendus[j];
        for (const QString &mot : std::as_const(manquants)) {
            // nbfautes counts distinct missed words over the whole run. A word missed again on a
            // later page, or in another row, is not counted twice.
            if (rates_.contains(mot))
                continue;
            ++nbfautes;
            motsrates.push_back(mot);
            rates_.insert(mot);
        }
        // Each wrong cell shows the next missing solution; the draw's
        // tooltip keeps what was typed there.
        qsizetype suivant = 0;
        // Solutions A, B, C with cells X, B, Y: A and C are missing. Cell 0 shows A, cell 2 shows
        // C, and the tooltip reads "Vous aviez saisi : X - Y".
        for (int k = 0; k < l.nsol; ++k) {
            if (l.juste[static_cast<size_t>(k)])
                continue;
            QString &texte = c.cases[static_cast<size_t>(r + kLignesPage * k)];
            l.infobulleTirage += l.infobulleTirage.isEmpty() ? QStringLiteral("Vous aviez saisi : ")
                                                             : QStringLiteral(" - ");
            l.infobulleTirage += texte;
            texte = manquants.value(suivant++);
        }

        // A row with any missing solution gets no success. Outside revision runs and learning mode
        // its whole line, draw then every solution joined by ';', goes to the revision file.
        if (!manquants.isEmpty()) {
            if (regles.toue != u"R" && !regles.app)
                revisions << tirages[t] + u';' + attendus.join(u';');
            continue;
        }
        l.trouvee = true;
        ++c.trouves;
        // Success counts add up across pages until the draw is eliminated or the list is reloaded.
        ++reussites[t];
        // Reaching the threshold or passing it eliminates: a threshold
        // lowered during the run below a draw's count must not leave that
        // draw in the list for good (the list could never end).
        if (reussites[t] >= regles.seuil) {
            tirages[t].clear();
            sols[t] = {};
        }
    }

    // The page's failed lines are appended in one call; a failure is only reported through
    // revisionEchouee.
    if (!revisions.isEmpty())
        c.revisionEchouee = !ajouterRevisions(cheminRevision(regles.util, fich), revisions);

    // Must come after the row loop, which still indexes through pagetirages, and before finDeListe
    // is read from nbtirages.
    purgerliste();
    c.finDeListe = nbtirages == 0;
    // Works on c.cases after wrong cells were replaced, so revealed solutions get markers and
    // notes too.
    marquerCases(c);
    return c;
}

void MoteurMulti::marquerCases(CorrectionMulti &c) const
{
    // Maps each non-empty visible cell text to the cells holding it. The views point into c.cases,
    // which outlives the map.
    IndexVues mots;
    // Only the columns in use: with nbsol 3 that is cells 0 to 29.
    const int visibles = nbsol * kLignesPage;
    for (int i = 0; i < visibles; ++i)
        if (!c.cases[static_cast<size_t>(i)].isEmpty())
            mots[QStringView(c.cases[static_cast<size_t>(i)])].push_back(i);

    struct Liste {
        int entree; // in kListesMarqueurs
        unsigned bit;
    };
    // Entries 0, 3 and 4 of kListesMarqueurs set the Ods5, Vbi and Inv bits of each cell whose
    // text is in that list.
    for (const Liste &l : {Liste{0, MarqueurOds5}, Liste{3, MarqueurVbi}, Liste{4, MarqueurInv}})
        marquer(QString::fromLatin1(kListesMarqueurs[l.entree]), mots,
                [&c, bit = l.bit](int i) { c.marqueurs[static_cast<size_t>(i)] |= bit; });

    // Every item of the notes file up to its first empty one is compared,
    // note items included; a match takes the item after it as the note
    // (the last match wins).
    QString texte;
    core::readText(QString::fromLatin1(kFichierNotes), texte);
    core::ItemReader lecteur(texte);
    std::vector<QStringView> infos;
    while (!lecteur.atEnd()) {
        const QStringView item = lecteur.nextView();
        if (item.isEmpty())
            break;
        infos.push_back(item);
    }
    // The mask of word lengths lets an item be skipped before the map look-up.
    const quint64 masque = longueurs(mots);
    for (size_t k = 0; k < infos.size(); ++k) {
        if (!longueurPossible(masque, infos[k].size()))
            continue;
        const auto it = mots.find(infos[k]);
        if (it == mots.end())
            continue;
        // Items W1, N1, W2, N2: a cell holding W2 gets N2. A match on the last item is still
        // flagged notee, with an empty note.
        const QString note = k + 1 < infos.size() ? infos[k + 1].toString() : QString();
        for (int i : it->second) {
            c.notee[static_cast<size_t>(i)] = true;
            c.notes[static_cast<size_t>(i)] = note;
        }
    }
}

void MoteurMulti::purgerliste()
{
    // compacter returns the new count, which becomes the number of draws not eliminated.
    nbtirages = compacter(tirages, sols, reussites, nbtirages);
    // The page's indexes no longer point at its draws.
    pagetirages.fill(-1);
    lignesPage_ = 0;
}

Historique MoteurMulti::enregistrerFin(const QDateTime &quand, const QString &toue,
                                        const QString &util)
{
    // nbmots counts every cell shown over the run (nbsol per filled row); nbfautes counts the
    // distinct missed words.
    return enregistrerHistorique(nbmots, nbfautes, fich, quand, toue, util, pourc);
}

} // namespace drill
