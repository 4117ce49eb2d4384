#pragma once
// The multi-solution drill engine: the loaded list with its 2 to 5 answer
// columns, the sample, the pages of ten draws, the row check (answers in any
// order), eliminations by successes, the run's missed words, the revision
// file, the compaction and the history record. No widget here: the window
// `Multi` hands the cells' texts over and paints what comes back.
#include "drill/communmoteurs.h"

#include <QSet>
#include <QString>
#include <QStringList>

#include <array>
#include <random>
#include <vector>

namespace users {
struct Reglages;
}

namespace drill {

// One row of a corrected page.
struct RangeeMulti {
    bool trouvee = false;     // every solution of the draw was typed
    int nsol = 0;             // solutions of the draw: its first nsol cells are judged
    std::array<bool, 5> juste{}; // cell k (k < nsol) held a solution
    QString infobulleTirage;  // "Vous aviez saisi : ..." or empty
};

struct CorrectionMulti {
    static constexpr int kCases = 50;
    int lignes = 0;  // filled rows of the page
    int trouves = 0; // rows found whole
    std::vector<RangeeMulti> rangees;          // rows 0 .. lignes - 1
    std::array<QString, kCases> cases;         // every cell's text after the check
    std::array<unsigned, kCases> marqueurs{};  // MarqueurOds5 / MarqueurVbi / MarqueurInv bits
    std::array<bool, kCases> notee{};          // the cell's word has a note
    std::array<QString, kCases> notes;         // the note, when notee
    bool finDeListe = false;
    bool revisionEchouee = false; // a missed line could not be appended
};

// The run context and threshold as the window holds them at a correction.
struct ReglesMulti {
    QString toue;
    QString util;
    bool app = false; // learning box
    double seuil = 1; // number read from `seuiltxt`
};

class MoteurMulti {
public:
    static constexpr int kLignesPage = 10;
    static constexpr int kColonnesMax = 5;

    struct Chargement {
        qsizetype lignes = 0;   // draws loaded
        qsizetype ignorees = 0; // no ';', an empty draw, more than five solutions
        bool introuvable = false;
    };

    // Loads the list; every earlier run is forgotten (counts start at 0,
    // no solution of an earlier list survives).
    Chargement charger(const QString &fichier);
    // The sample size that matches the number of columns.
    qsizetype tailleEchantillon(const users::Reglages &r) const;
    // Keeps k distinct draws picked at random, in the order picked (all of
    // them, shuffled, when the list is shorter).
    void echantillonner(qsizetype k, std::mt19937_64 &hasard);
    // The last draw loaded has 9 characters or more: the smaller font.
    bool dernierTirageLong() const { return dernierTirageLong_; }
    // Page time in seconds: ten draws of nbsol words.
    int tempsPage(int tempsparmot) const { return tempsparmot * kLignesPage * nbsol; }

    // Draws the next page among the draws left; returns its rows.
    int nouvellePage(std::mt19937_64 &hasard);
    int lignesPage() const { return lignesPage_; }
    bool ligneRemplie(int ligne) const;
    QString tirageDeLigne(int ligne) const;
    // The row's solutions, up to the first empty one.
    QStringList solutionsDeLigne(int ligne) const;

    // Corrects the page with the texts of cells 0 to 49 (cell = column x 10
    // + row).
    CorrectionMulti corriger(const QStringList &cases, const ReglesMulti &regles);

    // Appends the run's record to util/hist.dat (nothing for an empty run).
    Historique enregistrerFin(const QDateTime &quand, const QString &toue, const QString &util);
    double pourc = 0; // score of the last finished run, percent

    // Engine state.
    QString fich;
    int nbsol = 2;
    std::vector<QString> tirages; // "" = eliminated until the compaction
    std::vector<std::array<QString, kColonnesMax>> sols;
    std::vector<int> reussites;
    qsizetype nbtirages = 0;
    qsizetype nbmots = 0;
    qsizetype nbfautes = 0;
    std::vector<QString> motsrates; // distinct missed words, first miss first
    std::array<int, kLignesPage> pagetirages{};

private:
    void purgerliste();
    void marquerCases(CorrectionMulti &c) const;

    QSet<QString> rates_; // the words of motsrates, for the look-up
    int lignesPage_ = 0;
    bool dernierTirageLong_ = false;
};

} // namespace drill
