#pragma once
// The multi-solution drill window: ten rows of a draw and its 2 to 5 answer
// cells (cell = column x 10 + row).
#include "drill/fenetreexercice.h"
#include "drill/moteurmulti.h"

#include <QStringList>

#include <vector>

class Application;
class QLabel;

class Multi : public drill::FenetreExercice {
    Q_OBJECT
public:
    explicit Multi(Application &app, QWidget *parent = nullptr);

    void commencer(const QString &fichier);
    // Seconds as "mm:ss"; uses nothing of the window.
    static QString CalcDuree(int TpsSec);

    // Controls of this window only.
    QLabel *Label7 = nullptr;   // "Nombre de fautes :"
    QLabel *Label8 = nullptr;   // list title
    QLabel *nbftotal = nullptr; // misses over cells presented
    // Markers, one of each per cell, all at the cell's right edge.
    std::vector<QLabel *> Image1; // ods5: "Entré en janvier 2008"
    std::vector<QLabel *> Image2; // vbi: "Participe passé invariable !"
    std::vector<QLabel *> Image3; // inv: "Mot invariable !"

    drill::MoteurMulti moteur;
    const QString &fich() const { return moteur.fich; }
    double pourc() const { return moteur.pourc; }
    int nbsol() const { return moteur.nbsol; }
    // The elimination threshold as the correction reads it.
    double seuil() const;
    // Notes after the title ("(fichier introuvable)" ...), empty when none.
    const QStringList &notesTitre() const { return notes_; }

protected:
    void nouvelleserie() override;
    void corrigerserie() override;
    int ligneDeCase(int i) const override { return i % drill::MoteurMulti::kLignesPage; }
    int nbCases() const override { return moteur.nbsol * drill::MoteurMulti::kLignesPage; }
    bool ligneAvecTirage(int ligne) const override;
    QString lettresDuTirage(const QString &tir) const override;
    int longueurMax(const QLineEdit *box) const override;
    int caseSuivante(int i) const override;
    bool toucheCase(int i, int touche) override;
    bool repeindreSurRecherche() const override { return false; }
    void remettreCompteARebours() override { reglerduree(); }
    QLabel *labelFautes() const override { return nbftotal; }
    void paintEvent(QPaintEvent *e) override;

private:
    void construire();
    void ordreTabulation();
    void reglerduree();
    void finDeListe();
    void majTitre();
    void ajouterNote(const QString &note);

    QString titre_;
    QStringList notes_;
};
