#pragma once
// The options dialog: edits the stored settings (thresholds, seconds per
// word, sample level, sound) and saves settings.dat on "OK".
#include "users/options.h"

#include <QWidget>

#include <array>

class Application;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWindow;

class Dialog2 : public QWidget {
    Q_OBJECT
public:
    explicit Dialog2(Application &app, QWidget *parent = nullptr);

    // The menu's "Options": a closed dialog loads the stored values and
    // opens centred; an open one is only brought forward.
    void ouvrir();
    bool ouvert() const { return isVisible(); }

    std::array<QLabel *, 3> Label1{};  // section titles
    std::array<QLabel *, 10> Label2{}; // captions before the values
    std::array<QLabel *, 4> Label3{};  // units after the boxes
    std::array<QLineEdit *, 2> Text1{}; // green, red thresholds
    QLineEdit *Text2 = nullptr;         // seconds per word
    QLineEdit *Text3 = nullptr;         // sample level
    QCheckBox *Check1 = nullptr;        // "Son"
    QLabel *tps30mots = nullptr;
    std::array<QLabel *, 5> nbechan{};
    QLabel *Label4 = nullptr; // message line
    QPushButton *OKButton = nullptr;
    QPushButton *Command1 = nullptr; // "Annuler"

signals:
    // The dialog came back in front because another of the program's
    // windows became active.
    void revenuDevant();

protected:
    void closeEvent(QCloseEvent *e) override;

private:
    void Form_Load();
    void Text1_Change(int Index);
    void Text2_Change();
    void Text3_Change();
    void majechantillons();
    void OKButton_Click();
    void Command1_Click();
    void Form_Deactivate(QWindow *active);

    void message(const QString &texte);
    void poser(QLabel *etiquette, const QString &texte);
    users::SaisieOptions saisie() const;

    Application &app_;
};
