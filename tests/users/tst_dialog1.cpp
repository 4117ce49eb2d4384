// The about box and the picture window: one window that the menu's buttons
// turn from one into the other.
#include "application.h"
#include "core/polices.h"
#include "menu/form3.h"
#include "soutien.h"
#include "users/dialog1.h"

#include <QImage>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>

namespace {

// The two pictures share one title; only the about text has its own.
const QString kTitreImages = QStringLiteral("Tirages 7 et 8 lettres avec 6 anagrammes et plus");

// dossier is declared first, so the working folder is current before the pictures are saved and
// the Application is built.
struct Banc {
    soutien::DossierTravail dossier;
    std::unique_ptr<Application> app;
    Dialog1 *d = nullptr;

    explicit Banc(bool images = true)
    {
        // The pictures are blank images whose sizes are the natural sizes checked later: 718x358
        // for 8 letters, 723x603 for 7.
        if (images) {
            QDir().mkpath(QStringLiteral("images"));
            QImage huit(718, 358, QImage::Format_RGB32);
            huit.fill(Qt::white);
            QVERIFY(huit.save(QString::fromLatin1(users::kImage8L)));
            QImage sept(723, 603, QImage::Format_RGB32);
            sept.fill(Qt::white);
            QVERIFY(sept.save(QString::fromLatin1(users::kImage7L)));
        }
        app = std::make_unique<Application>(std::make_unique<soutien::SonEnregistreur>());
        // d points into app and is valid while app lives.
        d = &app->dialog1();
    }
    // "a" about, "7" and "8" the two pictures.
    void utiliser(QChar bouton)
    {
        // '8' shows picture 0; any other character except 'a' shows picture 1, the 7-letter
        // picture.
        if (bouton == u'a')
            d->montrerApropos();
        else
            d->montrerImage(bouton == u'8' ? 0 : 1);
    }
    // The letters are added in the fixed order T, 7, 8, so the result names exactly which parts
    // are visible.
    QString visibles() const
    {
        QString v;
        if (d->Text1->isVisible())
            v += u'T';
        if (d->Image1->isVisible())
            v += u'7';
        if (d->Image2->isVisible())
            v += u'8';
        return v;
    }
};

} // namespace

class TstDialog1 : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        core::installerPolices();
        soutien::taireRestackage();
    }
    void usages_data();
    void usages();
    void texteUneFois();
    void fermeturePuisReprise();
    void imageAbsente();
    void boutonsDuMenu();
};

void TstDialog1::usages_data()
{
    QTest::addColumn<QString>("boutons");
    QTest::addColumn<QString>("titre");
    QTest::addColumn<QSize>("taille");
    QTest::addColumn<QString>("visibles");

    const QString apropos = QStringLiteral("A propos de Varlune");
    // The window's title and size follow only the last button: "a7" ends with the 7-letter picture
    // at 723x633.
    QTest::addRow("about") << "a" << apropos << QSize(567, 247) << "T";
    QTest::addRow("8 letters") << "8" << kTitreImages << QSize(723, 390) << "8";
    QTest::addRow("7 letters") << "7" << kTitreImages << QSize(723, 633) << "7";
    QTest::addRow("about, then 7 letters") << "a7" << kTitreImages << QSize(723, 633) << "7";
    QTest::addRow("8 then 7 letters") << "87" << kTitreImages << QSize(723, 633) << "7";
    QTest::addRow("7 then 8 letters") << "78" << kTitreImages << QSize(723, 390) << "8";
    QTest::addRow("7 letters, then about") << "7a" << apropos << QSize(567, 247) << "T";
}

void TstDialog1::usages()
{
    QFETCH(QString, boutons);
    QFETCH(QString, titre);
    QFETCH(QSize, taille);
    QFETCH(QString, visibles);
    // Each row gets a fresh fixture, so earlier rows leave no state behind.
    Banc b;
    for (QChar c : boutons)
        b.utiliser(c);
    QVERIFY(b.d->isVisible());
    QCOMPARE(b.d->windowTitle(), titre);
    QCOMPARE(b.d->size(), taille);
    QCOMPARE(b.visibles(), visibles);
    // Every picture at its natural size in the window's top left corner.
    QCOMPARE(b.d->Image2->geometry(), QRect(0, 0, 718, 358));
    QCOMPARE(b.d->Image1->geometry(), QRect(0, 0, 723, 603));
    QCOMPARE(b.d->Text1->geometry(), QRect(0, 0, 567, 275));
}

void TstDialog1::texteUneFois()
{
    Banc b;
    b.d->montrerApropos();
    // Shown twice, to check that a second use does not add the text again.
    b.d->montrerApropos();
    const QStringList lignes = b.d->Text1->toPlainText().split(u'\n');
    QCOMPARE(lignes, users::texteApropos());
    QCOMPARE(lignes.size(), 13);
    QCOMPARE(lignes[0], QStringLiteral("Varlune - version 2.2"));
    QCOMPARE(lignes[2], QStringLiteral("A propos de l'auteur :"));
    QVERIFY(lignes[7].startsWith(QStringLiteral("Contact : ")));
    for (int vide : {1, 3, 9})
        QVERIFY(lignes[vide].isEmpty());
}

void TstDialog1::fermeturePuisReprise()
{
    // The close box unloads it: the next use starts from the design, at the
    // designed place, with only what that use shows.
    Banc b;
    b.d->montrerApropos();
    // The window is moved before it is closed, so the position check after reopening can show that
    // the place was reset.
    b.d->move(5, 5);
    b.d->close();
    QVERIFY(!b.d->isVisible());
    b.d->montrerImage(0);
    QCOMPARE(b.visibles(), QStringLiteral("8"));
    // The designed position, which the close restores.
    QCOMPARE(b.d->pos(), QPoint(119, 52));
    // While it stays open it keeps its place.
    b.d->move(7, 7);
    b.d->montrerApropos();
    QCOMPARE(b.d->pos(), QPoint(7, 7));
}

void TstDialog1::imageAbsente()
{
    // No images folder is written, so both picture files are missing.
    Banc b(false);
    b.d->montrerImage(1);
    QVERIFY(b.d->Image1->isVisible());
    // With the file missing, the label has no pixmap but names the file in its text, and it keeps
    // the picture's size.
    QVERIFY(b.d->Image1->pixmap().isNull());
    QVERIFY(b.d->Image1->text().contains(QString::fromLatin1(users::kImage7L)));
    QCOMPARE(b.d->Image1->size(), QSize(723, 603));
}

void TstDialog1::boutonsDuMenu()
{
    Banc b;
    Form3 &menu = b.app->form3();
    menu.show();
    // Command13 opens the about text.
    QTest::mouseClick(menu.Command13, Qt::LeftButton);
    QCOMPARE(b.d->windowTitle(), QStringLiteral("A propos de Varlune"));
    QCOMPARE(b.visibles(), QStringLiteral("T"));
    // Button 1 shows the 7-letter picture and button 0 the 8-letter one; each button is made
    // visible before it is clicked.
    for (int i : {1, 0}) {
        menu.Command11[i]->show();
        QTest::mouseClick(menu.Command11[i], Qt::LeftButton);
        QCOMPARE(b.visibles(), i == 1 ? QStringLiteral("7") : QStringLiteral("8"));
    }
    // The menu stays open while the dialog changes.
    QVERIFY(menu.isVisible());
}

QTEST_MAIN(TstDialog1)
#include "tst_dialog1.moc"
