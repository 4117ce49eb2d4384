#pragma once
// The main menu window: the top bar of groups, the category buttons, the
// table of eight rows with their actions, and the launch into the drills.
#include "menu/catalogue.h"

#include <QHash>
#include <QLabel>
#include <QWidget>

#include <array>
#include <functional>

class Application;
class QCheckBox;
class QLineEdit;
class QPushButton;

namespace menu {

// A label that tells when it is clicked or the pointer moves over it.
class Etiquette : public QLabel {
    Q_OBJECT
public:
    explicit Etiquette(QWidget *parent = nullptr);

signals:
    void clique();
    void survol();

protected:
    void mousePressEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void mouseDoubleClickEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;

private:
    bool doubleClic_ = false;
};

} // namespace menu

class Form3 : public QWidget {
    Q_OBJECT
public:
    explicit Form3(Application &app, QWidget *parent = nullptr);

    // Refreshes the date and score columns of the rows shown.
    void maj();
    Application &application() const { return app_; }
    // Empties the table and hides every control that belongs to a category.
    void effacer();

    void lancerunique(const QString &fichier);
    void lancermulti(const QString &fichier);

    // What ends the program ("Quitter", the close box); tests replace it.
    void setFinProgramme(std::function<void()> fin) { finProgramme_ = std::move(fin); }

    // The category shown last ("" until the first); group buttons keep it.
    QString codecat;
    // Per category with rows, the list file of each row; slot 7 of "autres"
    // holds the personal list's name.
    QHash<QString, std::array<QString, menu::kLignesMax>> fichierscat;
    // The personal list holds several solutions a line (its last "OK").
    bool persomulti = false;

    template <typename T>
    using Rangee = std::array<T *, menu::kLignesMax>;

    Rangee<menu::Etiquette> Label1; // titles
    Rangee<menu::Etiquette> Label4; // line counts
    Rangee<menu::Etiquette> Label5; // date of the latest series
    Rangee<menu::Etiquette> Label6; // its score; a click opens the history
    Rangee<QPushButton> Command6;   // "Echantillon"
    Rangee<QPushButton> Command14;  // "Tout"
    Rangee<QPushButton> Command22;  // "Révision"
    Rangee<QPushButton> coma, comb, comc, comd;
    std::array<QLabel *, 5> Image2;
    std::array<QLabel *, 8> Image3;

    QPushButton *Command1, *Command2, *Command3, *Command4, *Command5;
    std::array<QPushButton *, 10> Command7;
    QPushButton *Command8, *Command9;
    std::array<QPushButton *, 3> Command15;
    std::array<QPushButton *, 2> Command11;
    QLineEdit *Text2;
    QPushButton *Command16;
    menu::Etiquette *Label11; // information line
    menu::Etiquette *Label12; // "Tot="
    menu::Etiquette *Label13; // warnings
    QCheckBox *app;           // "Apprentissage"
    QPushButton *Command10;   // "Quitter"
    QPushButton *Command12;   // "Options"
    QPushButton *Command13;   // about

protected:
    void showEvent(QShowEvent *e) override;
    void closeEvent(QCloseEvent *e) override;
    void paintEvent(QPaintEvent *e) override;
    bool event(QEvent *e) override;

private:
    void construire();
    void Form_Load();
    void montrerCategorie(const QString &code, QPushButton *source);
    void Command16_Click();
    void actionLigne(int action, int ligne);
    void actionPartie(QChar lettre, int element);
    void poser(QLabel *etiquette, const QString &texte);
    void ajusterEtiquettes();
    void lancer(QWidget &fenetre, const std::function<void()> &commencer);
    void avertir(const QString &texte);

    Application &app_;
    bool charge_ = false;
    std::function<void()> finProgramme_;
};
