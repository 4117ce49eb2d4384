#pragma once
// The single-solution drill window: 30 rows of a draw and its answer box.
#include "drill/fenetreexercice.h"
#include "drill/moteurunique.h"

#include <QStringList>

#include <array>
#include <vector>

class Application;
class QLabel;
class QPushButton;

class Form1 : public drill::FenetreExercice {
    Q_OBJECT
public:
    explicit Form1(Application &app, QWidget *parent = nullptr);

    void commencer(const QString &fichier);

    // Controls of this window only.
    QLabel *Label7 = nullptr; // list title
    QLabel *Label8 = nullptr;
    QLabel *nbftot = nullptr;
    QLabel *voyant = nullptr;
    QPushButton *Command4 = nullptr;
    // Markers, one of each per row, all at the same place.
    std::vector<QLabel *> Image1; // ods5: "Entré en janvier 2008"
    std::vector<QLabel *> Image2; // vbi: "Participe passé invariable !"
    std::vector<QLabel *> Image3; // inv: "Mot invariable !"
    std::vector<QLabel *> Image4; // ods6: "Entré en janvier 2012"
    std::vector<QLabel *> Image5; // ods7: "Entré en janvier 2016"

    drill::MoteurUnique moteur;
    const QString &fich() const { return moteur.fich; }
    double pourc() const { return moteur.pourc; }

    void Command4_Click();
    // The rule line as the correction reads it.
    bool regleSecondes() const;
    double seuil() const;
    // Notes after the title ("(fichier introuvable)" ...), empty when none.
    const QStringList &notesTitre() const { return notes_; }

protected:
    void nouvelleserie() override;
    void corrigerserie() override;
    int ligneDeCase(int i) const override { return i; }
    int nbCases() const override { return drill::MoteurUnique::kLignesPage; }
    bool ligneAvecTirage(int ligne) const override;
    QString lettresDuTirage(const QString &tir) const override;
    int longueurMax(const QLineEdit *box) const override;
    int caseSuivante(int i) const override { return (i + 1) % nbCases(); }
    bool toucheCase(int i, int touche) override;
    void entreeCaseSecondes(int i) override;
    void sortieCaseSecondes(int i, bool versRecherche) override;
    void remettreCompteARebours() override;
    QLabel *labelFautes() const override { return nbftot; }
    void paintEvent(QPaintEvent *e) override;

private:
    void construire();
    void ordreTabulation();
    void placerLigneRegle();
    void chargerImages();
    void afficherVoyant(drill::Voyant v);
    void finDeListe();
    void majTitre();
    std::array<std::vector<QLabel *> *, drill::kNbMarqueurs> imagesParMarqueur();

    QString titre_;
    QStringList notes_;
    int seuilGauche_ = 2600;  // twips: the rule line moves by twips
    int label6Gauche_ = 3000;
    int numeroPage_ = 0;      // pages drawn since the window was made
    int pageDeLaCase_ = -1;   // page during which the current box got the focus
};
