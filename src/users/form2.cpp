#include "users/form2.h"

#include "application.h"
#include "core/polices.h"
#include "core/twips.h"
#include "menu/form3.h"
#include "users/utilisateurs.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

const QColor kFond(255, 224, 192);

template <typename W>
W *placer(QWidget *parent, const char *nom, int l, int t, int w, int h)
{
    auto *widget = new W(parent);
    widget->setObjectName(QString::fromLatin1(nom));
    widget->setGeometry(core::rectTwips(l, t, w, h));
    return widget;
}

QLabel *etiquette(QWidget *parent, const char *nom, const QString &texte, int l, int t, int w,
                  int h, bool fondPlein)
{
    auto *label = placer<QLabel>(parent, nom, l, t, w, h);
    label->setText(texte);
    if (fondPlein) {
        QPalette p = label->palette();
        p.setColor(QPalette::Window, kFond);
        label->setPalette(p);
        label->setAutoFillBackground(true);
    }
    return label;
}

QPushButton *bouton(QWidget *parent, const char *nom, const QString &texte, int l, int t, int w,
                    int h)
{
    auto *b = placer<QPushButton>(parent, nom, l, t, w, h);
    b->setText(texte);
    // Enter presses the button that has the focus, as the space bar does.
    b->setAutoDefault(true);
    return b;
}

} // namespace

Form2::Form2(Application &app, QWidget *parent) : QWidget(parent), app_(app)
{
    setWindowTitle(QStringLiteral("Bienvenue :o)"));
    setFixedSize(core::px(8085), core::px(2505));
    QPalette p = palette();
    p.setColor(QPalette::Window, kFond);
    setPalette(p);
    setAutoFillBackground(true);

    Label1 = etiquette(this, "Label1",
                       QStringLiteral("VARLUNE - PROGRAMME D'ENTRAÎNEMENT AU SCRABBLE"), 652, 240,
                       6780, 300, true);
    Label1->setFont(core::policePoints(QStringLiteral("MS Sans Serif"), 12));
    Label1->adjustSize();
    Label4 = etiquette(this, "Label4", QStringLiteral("Utilisateur :"), 1800, 870, 780, 195, true);
    Label4->adjustSize();

    user = placer<QComboBox>(this, "user", 2715, 840, 2655, 315);
    user->setEditable(true);
    // The list is the file's, in its order: typing adds nothing to it and
    // completes nothing, and names differing by case stay apart.
    user->setInsertPolicy(QComboBox::NoInsert);
    user->setCompleter(nullptr);
    user->setEditText(users::kInvite);

    Command2 = bouton(this, "Command2", QStringLiteral("Nouvel utilisateur ?"), 5400, 840, 1575, 330);
    // A click leaves the focus where it was, so Space and Enter still press
    // "LANCER"; Tab still reaches the button.
    Command2->setFocusPolicy(Qt::TabFocus);
    Command1 = bouton(this, "Command1", QStringLiteral("LANCER"), 3435, 1200, 1215, 375);

    Label5 = placer<QLabel>(this, "Label5", 0, 1590, 8085, 210);
    Label5->setAlignment(Qt::AlignCenter);
    QPalette rouge = Label5->palette();
    rouge.setColor(QPalette::WindowText, QColor(192, 0, 0));
    Label5->setPalette(rouge);

    Text2 = placer<QLineEdit>(this, "Text2", 2775, 1800, 2535, 285);
    Text2->hide();
    Command3 = bouton(this, "Command3", QStringLiteral("OK"), 5280, 1800, 615, 285);
    Command3->hide();
    Label3 = etiquette(this, "Label3", QStringLiteral("(pas de caractères spéciaux)"), 3022, 2160,
                       2040, 195, false);
    Label3->adjustSize();
    Label3->hide();

    setTabOrder(Command1, user);
    setTabOrder(user, Command2);
    setTabOrder(Command2, Text2);
    setTabOrder(Text2, Command3);

    connect(Command1, &QPushButton::clicked, this, &Form2::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Form2::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &Form2::Command3_Click);

    Form_Load();
    Command1->setFocus();
}

void Form2::Form_Load()
{
    const users::ListeUtilisateurs liste =
        users::lireUtilisateurs(QString::fromLatin1(users::kFichierUtilisateurs));
    user->addItems(liste.noms);
    // The last line is also the list's current item, so the open list and
    // the arrow keys start from it; an empty last line leaves none current.
    if (liste.texte && !liste.texte->isEmpty()) {
        user->setCurrentIndex(user->count() - 1);
    } else {
        user->setCurrentIndex(-1);
        user->setEditText(liste.texte.value_or(users::kInvite));
    }
}

void Form2::Command2_Click()
{
    Text2->show();
    Label3->show();
    Command3->show();
}

void Form2::Command3_Click()
{
    // users.dat could not hold the name: it would come back as another one
    // at the next "LANCER", whichever name is launched.
    if (users::horsCodage(Text2->text())) {
        Label5->setText(users::messageVerdict(users::Verdict::HorsCodage));
        return;
    }
    Label5->clear();
    user->addItem(Text2->text());
    user->setEditText(Text2->text());
    Text2->hide();
    Label3->hide();
    Command3->hide();
}

void Form2::Command1_Click()
{
    if (lance_)
        return;
    const QString nom = user->currentText();
    QStringList liste;
    for (int i = 0; i < user->count(); ++i)
        liste.append(user->itemText(i));
    const users::Verdict v = users::lancerUtilisateur(liste, nom);
    Label5->setText(users::messageVerdict(v));
    if (v != users::Verdict::Accepte)
        return;
    lance_ = true;
    app_.contexte().util = nom;
    user->addItem(nom);
    user->setEditText(nom);
    QCoreApplication::processEvents();
    app_.form3().show();
    hide();
}

void Form2::closeEvent(QCloseEvent *event)
{
    // Closing before "LANCER" ends the program; nothing is saved.
    event->accept();
    if (!lance_)
        QCoreApplication::quit();
}
