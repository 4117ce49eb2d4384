#pragma once
// What the two drill windows share: the answer boxes' key filter, length cap,
// focus and colours, the search box, the letter tiles, the three clocks,
// the pause, the font cycle, F8/F12 at window level, the next page with its
// hourglass and the return to the menu. `Form1` and `Multi` put the
// controls in place and supply the drill itself.
#include <QColor>
#include <QPushButton>
#include <QWidget>

#include <array>
#include <vector>

class Application;
class QCheckBox;
class QLabel;
class QLineEdit;
class QTimer;

namespace drill {

// The windows' named colours.
namespace couleurs {
inline const QColor fond{255, 224, 192};
inline const QColor tirageNormal{128, 255, 255};
inline const QColor solutionNormale{255, 192, 128};
inline const QColor tirageCourant{128, 255, 128};
inline const QColor solutionCourante{255, 255, 128};
inline const QColor tuile{192, 192, 255};
inline const QColor rouge{255, 0, 0};
inline const QColor juste{128, 255, 128};
inline const QColor faux{255, 128, 128};
inline const QColor tuileFin{255, 128, 128};
} // namespace couleurs

// A button whose caption wraps over several lines, as the layouts' narrow
// buttons ("Retour au sommaire") need. A graphical one (the letter tiles)
// shows its background colour flat, as the layouts colour it.
class Bouton : public QPushButton {
public:
    using QPushButton::QPushButton;
    void setGraphique(bool oui) { graphique_ = oui; update(); }
    bool graphique() const { return graphique_; }

protected:
    void paintEvent(QPaintEvent *e) override;

private:
    bool graphique_ = false;
};

class FenetreExercice : public QWidget {
    Q_OBJECT
public:
    explicit FenetreExercice(Application &app, QWidget *parent = nullptr);
    ~FenetreExercice() override;

    // Background colour of a control as painted.
    static QColor couleur(const QWidget *w);
    static void peindre(QWidget *w, const QColor &c);

    // Controls both windows have.
    std::vector<QLineEdit *> tirage;
    std::vector<QLineEdit *> solution;
    std::array<QPushButton *, 9> Command1{};
    QPushButton *restart = nullptr;
    QPushButton *corriger = nullptr;
    QPushButton *Command2 = nullptr;
    QLineEdit *recherche = nullptr;
    QPushButton *valider = nullptr;
    QLabel *Label1 = nullptr;
    QLabel *Label2 = nullptr;
    QLabel *Label3 = nullptr;
    QLabel *Label4 = nullptr;
    QLabel *Label5 = nullptr;
    QLabel *Label6 = nullptr;
    QLineEdit *motsleft = nullptr;
    QLabel *nbseries = nullptr;
    QLineEdit *seuiltxt = nullptr;
    QPushButton *Command3 = nullptr;
    QLabel *police = nullptr;
    QPushButton *quitter = nullptr;
    QCheckBox *Check1 = nullptr;
    QLineEdit *temps = nullptr;
    QLineEdit *tempstot = nullptr;
    QLabel *score = nullptr;
    QLabel *tps = nullptr;
    QPushButton *Command5 = nullptr;
    QTimer *Timer1 = nullptr;
    QTimer *Timer2 = nullptr;
    QTimer *Timer3 = nullptr;

    // Window members.
    int casecourante = 0;
    int lettre = -1;
    int numpolice = 1;
    int tempsrestant = 0;
    int tempsserie = 0;
    int tempstotal = 0;
    int tempscase = 0;
    int nbseriesfaites = 0;
    int gauchelettre = 0;  // twips
    int largeurlettre = 0; // twips

    bool pageEnCours() const;
    // The button Enter presses while the focus is in a text box.
    QPushButton *boutonParDefaut() const { return boutonDefaut_; }

    // Handlers, public so the menu and tests can drive them (the clocks'
    // ticks included, without waiting).
    void Timer1_Timer();
    void Timer2_Timer();
    void Timer3_Timer();
    void Check1_Click();
    void Command5_Click();
    void Command3_Click();
    void Command2_Click();
    void valider_Click();
    void Command1_Click(int k);
    void corriger_Click();
    void restart_Click();
    void quitter_Click();
    void afficherlettres(const QString &tir);

protected:
    // The drill.
    virtual void nouvelleserie() = 0;
    virtual void corrigerserie() = 0;
    // Row of an answer box (Form1: the box itself; Multi: cell mod 10).
    virtual int ligneDeCase(int i) const = 0;
    // Answer boxes in use: 0 .. nbCases() - 1.
    virtual int nbCases() const = 0;
    // The row shows a draw of the page.
    virtual bool ligneAvecTirage(int ligne) const = 0;
    // The characters the tiles show for a draw.
    virtual QString lettresDuTirage(const QString &tir) const = 0;
    // Longest text the box may hold; -1: no cap.
    virtual int longueurMax(const QLineEdit *box) const = 0;
    // Where Enter, Down and Command2 send the focus from the current box.
    virtual int caseSuivante(int i) const = 0;
    // A key pressed in answer box i, before the key filter; true when the
    // window took it (moves between boxes).
    virtual bool toucheCase(int, int) { return false; }
    // Seconds rule hooks (Form1 only).
    virtual void entreeCaseSecondes(int) {}
    // `versRecherche`: the focus goes to the search box, whose text is the
    // box's answer still to come.
    virtual void sortieCaseSecondes(int, bool versRecherche) { Q_UNUSED(versRecherche); }
    // Whether the search box's focus repaints the page (Form1).
    virtual bool repeindreSurRecherche() const { return true; }
    // Return to the menu: the countdown back to one page, misses label.
    virtual void remettreCompteARebours() = 0;
    virtual QLabel *labelFautes() const = 0;
    // Font sizes of the boxes do not change with the cycle.
    virtual void appliquerPolice(const QString &famille);

    // Creates the shared controls (placed by the window) and the timers.
    void creerCommun(int lignes, int cases);
    // The counter and clock boxes, once placed with their font, show their
    // longest text whole.
    void chiffresEntiers();
    // After every control exists: key and focus filters, signals.
    void brancher();

    // The current row in its current colours, the others normal.
    void repeindrePage();
    void repeindreLigneCourante();
    // Gives the focus and runs its handlers even while the window is not
    // active (Qt sends no focus event then); `relancer` runs the focus
    // handler again when the box had the focus already.
    void donnerFocus(QWidget *w, bool relancer = false);
    void definirBoutonParDefaut(QPushButton *b);
    void retirerSablier();
    // The end of a list: total clock stopped and red, "BRAVO!" on red tiles,
    // the sound when it is on, no next page. `sonDAbord`: the sound plays,
    // and is waited for, before anything shows (Multi); otherwise it
    // follows "BRAVO!" (Form1).
    void afficherFinDeListe(bool sonDAbord);
    int indexSolution(const QObject *o) const;

    bool eventFilter(QObject *o, QEvent *e) override;
    void closeEvent(QCloseEvent *e) override;

    Application &app_;

private:
    void solution_GotFocus(int i);
    void solution_LostFocus(int i, const QWidget *vers);
    void recherche_GotFocus();
    void focusEntre(QWidget *w, bool relancer = false);
    void focusSort(QWidget *w, const QWidget *vers);
    void plafonner(QLineEdit *b);
    bool touche(QObject *o, class QKeyEvent *k);

    QPushButton *boutonDefaut_ = nullptr;
    QWidget *focusLogique_ = nullptr;
};

} // namespace drill
