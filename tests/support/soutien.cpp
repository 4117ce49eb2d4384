/*
 * Supplies shared test fixtures. A temporary folder becomes the process's current directory for
 * its lifetime, and files are written and read relative to it. Guard objects lower the file-size
 * limit or switch the numeric C locale, and restore the old setting only in their destructors, so
 * a guard's lifetime must cover the code it affects. Other helpers make pipes, links and a file
 * outside the folder, and drop one platform warning. A drill fixture writes its files before it
 * builds the Application.
 */
#include "soutien.h"

#include "core/textfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextDocument>

#include <clocale>
#include <string>
#include <csignal>
#include <sys/stat.h>

namespace soutien {

// Rich text is measured with the label's own layout; plain text is measured with font metrics
// inside contentsRect, using the label's alignment and wrap flags.
bool texteEntier(const QLabel *l)
{
    // An empty label always counts as fully shown.
    if (l->text().isEmpty())
        return true;
    const QWidget *fenetre = l->parentWidget();
    // A label without a parent counts as inside its window; otherwise its geometry, in parent
    // coordinates, must lie inside the parent's rect.
    const bool dansFenetre = !fenetre || fenetre->rect().contains(l->geometry());
    if (l->textFormat() == Qt::RichText
        || (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(l->text()))) {
        // A wrapping label needs heightForWidth at its current width; a non-wrapping one needs its
        // size hint.
        const QSize besoin = l->wordWrap() ? QSize(l->width(), l->heightForWidth(l->width()))
                                           : l->sizeHint();
        return besoin.width() <= l->width() && besoin.height() <= l->height() && dansFenetre;
    }
    const QRect place = l->contentsRect();
    const int drapeaux = int(l->alignment() & Qt::AlignHorizontal_Mask) | Qt::AlignTop
                         | (l->wordWrap() ? int(Qt::TextWordWrap) : 0);
    // The very tall bounding box keeps the height from clipping the measurement, so only the width
    // forces wrapping.
    const QRect besoin = l->fontMetrics().boundingRect(QRect(0, 0, place.width(), 100000),
                                                       drapeaux, l->text());
    return besoin.width() <= place.width() && besoin.height() <= place.height() && dansFenetre;
}

// dir_ is declared before ancien_, so the temporary folder exists before the current directory is
// recorded and changed.
DossierTravail::DossierTravail() : ancien_(QDir::currentPath())
{
    QDir::setCurrent(dir_.path());
}

DossierTravail::~DossierTravail()
{
    // The body runs before the members are destroyed, so the process leaves the folder before
    // QTemporaryDir deletes it.
    QDir::setCurrent(ancien_);
}

void DossierTravail::ecrire(const QString &relatif, const QStringList &lignes) const
{
    QByteArray octets;
    for (const QString &l : lignes)
        octets += core::encode1252(l) + "\r\n";
    ecrireOctets(relatif, octets);
}

void DossierTravail::ecrireOctets(const QString &relatif, const QByteArray &octets) const
{
    const QString p = dir_.filePath(relatif);
    // Missing parent folders are created, so a path such as "user/file" works in a fresh folder.
    QDir().mkpath(QFileInfo(p).path());
    QFile f(p);
    // Truncate replaces any earlier content; if the open fails, nothing is written.
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(octets);
}

QStringList DossierTravail::lire(const QString &relatif) const
{
    QStringList lignes;
    // The program's own reader is used, so the test sees the lines as the application would decode
    // them.
    core::readLines(dir_.filePath(relatif), lignes);
    return lignes;
}

QByteArray DossierTravail::lireOctets(const QString &relatif) const
{
    QFile f(dir_.filePath(relatif));
    // A missing or unreadable file gives an empty array, the same as an empty file.
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

bool DossierTravail::existe(const QString &relatif) const
{
    return QFileInfo::exists(dir_.filePath(relatif));
}

DisquePlein::DisquePlein(qint64 octets)
{
    // The write then fails with an error instead of ending the process.
    std::signal(SIGXFSZ, SIG_IGN);
    // The old limits are saved so that the destructor can put both the soft and the hard values
    // back.
    getrlimit(RLIMIT_FSIZE, &ancienne_);
    rlimit r = ancienne_;
    // Only the soft limit is lowered, so it can be raised again without privileges.
    r.rlim_cur = static_cast<rlim_t>(octets);
    setrlimit(RLIMIT_FSIZE, &r);
}

DisquePlein::~DisquePlein()
{
    setrlimit(RLIMIT_FSIZE, &ancienne_);
}

// setlocale with a null name returns the current name; it is copied at once because the next
// setlocale call may overwrite that buffer.
LocaleFrancaise::LocaleFrancaise() : ancienne_(std::setlocale(LC_NUMERIC, nullptr))
{
    // Active only when the locale loads and really uses a decimal comma, so tests can skip on
    // systems without it.
    actif_ = std::setlocale(LC_NUMERIC, "fr_FR.UTF-8") != nullptr
             && std::localeconv()->decimal_point == std::string(",");
}

LocaleFrancaise::~LocaleFrancaise()
{
    // The old locale is restored even when loading the French one failed.
    std::setlocale(LC_NUMERIC, ancienne_.constData());
}

bool creerTube(const QString &relatif)
{
    QDir().mkpath(QFileInfo(relatif).path());
    // Mode 0600 gives the owner read and write; the call fails if the entry already exists.
    return mkfifo(QFile::encodeName(relatif).constData(), 0600) == 0;
}

bool creerLien(const QString &relatif, const QString &cible)
{
    QDir().mkpath(QFileInfo(relatif).path());
    // QFile::link takes the target first; a relative target is resolved from the link's own
    // folder.
    return QFile::link(cible, relatif);
}

FichierDehors::FichierDehors(const QString &nom, const QByteArray &octets)
    : chemin_(dir_.filePath(nom))
{
    QFile f(chemin_);
    if (f.open(QIODevice::WriteOnly))
        f.write(octets);
}

QByteArray FichierDehors::octets() const
{
    QFile f(chemin_);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

namespace {
// Holds the handler that was replaced, and also marks that the filter is already installed.
QtMessageHandler gestionnairePrecedent = nullptr;

void filtrerRestackage(QtMsgType type, const QMessageLogContext &contexte, const QString &message)
{
    // Only this exact message is dropped; every other message goes on to the previous handler.
    if (message == u"This plugin does not support raise()")
        return;
    if (gestionnairePrecedent)
        gestionnairePrecedent(type, contexte, message);
}
} // namespace

void taireRestackage()
{
    // Each test case calls this in initTestCase; the guard stops a second call from replacing the
    // saved handler.
    if (!gestionnairePrecedent)
        gestionnairePrecedent = qInstallMessageHandler(filtrerRestackage);
}

ExerciceEssai::ExerciceEssai(const QStringList &lignes, const QString &toue, const QString &typ,
                             const QString &nombase)
{
    // The list, history and revision files are in place before the Application exists.
    dossier.ecrire("listes/l.txt", lignes);
    dossier.ecrire("alice/hist.dat", {});
    dossier.ecrire("alice/rev-l.txt", {});
    auto s = std::make_unique<SonEnregistreur>();
    // The raw pointer is taken before ownership moves; it stays valid as long as app lives.
    son = s.get();
    app = std::make_unique<Application>(std::move(s));
    // A fixed seed makes the drill's draws the same on every run.
    app->semer(1);
    app->reglages().tempsparmot = 8;
    app->reglages().son = 1;
    // Sample sizes are derived from level 5, the default level in the settings tests.
    app->reglages().affecterechantillons(5);
    ContexteExercice &c = app->contexte();
    c.util = QStringLiteral("alice");
    c.toue = toue;
    c.typ = typ;
    c.nombase = nombase;
}

} // namespace soutien
