#pragma once
// What the tests share: a throw-away working folder and a sound recorder.
#include "application.h"
#include "drill/son.h"

#include <QLabel>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <sys/resource.h>

#include <functional>
#include <memory>

namespace soutien {

// A fresh working folder, made current for the test's life and left after.
class DossierTravail {
public:
    DossierTravail();
    ~DossierTravail();
    QString chemin() const { return dir_.path(); }
    // Writes Windows-1252 CR LF lines under the folder, making sub-folders.
    void ecrire(const QString &relatif, const QStringList &lignes) const;
    // Raw bytes, for files the reader must cope with.
    void ecrireOctets(const QString &relatif, const QByteArray &octets) const;
    QStringList lire(const QString &relatif) const;
    QByteArray lireOctets(const QString &relatif) const;
    bool existe(const QString &relatif) const;

private:
    QTemporaryDir dir_;
    QString ancien_;
};

// Whether a label shows its whole text at its size (wrapped when it wraps),
// and lies whole inside its window.
bool texteEntier(const QLabel *l);

// A disk that fills up: while it lives, no file of the process grows past
// `octets` bytes; a write beyond puts the bytes that fit and then fails.
class DisquePlein {
public:
    explicit DisquePlein(qint64 octets);
    ~DisquePlein();

private:
    rlimit ancienne_{};
};

// The C library's numbers follow the French locale while it lives, as they
// do under a French desktop (decimal comma); the test command makes that
// locale. actif() is false when it could not be loaded.
class LocaleFrancaise {
public:
    LocaleFrancaise();
    ~LocaleFrancaise();
    bool actif() const { return actif_; }

private:
    QByteArray ancienne_;
    bool actif_ = false;
};

// Special entries in the working folder, relative to it: a named pipe, and
// a symbolic link to `cible`.
bool creerTube(const QString &relatif);
bool creerLien(const QString &relatif, const QString &cible);

// A file outside the working folder, for links that point out of it.
class FichierDehors {
public:
    FichierDehors(const QString &nom, const QByteArray &octets);
    QString chemin() const { return chemin_; }
    QString dossier() const { return dir_.path(); }
    QByteArray octets() const;

private:
    QTemporaryDir dir_;
    QString chemin_;
};

// The headless platform cannot restack windows and says so each time a
// window brings itself to the front; this drops that one warning.
void taireRestackage();

class SonEnregistreur : public drill::Son {
public:
    void jouerSynchrone(const QString &fichierWav) override
    {
        joues.append(fichierWav);
        if (pendant)
            pendant();
    }
    void bip() override { ++bips; }
    QStringList joues;
    int bips = 0;
    // Runs while the sound "plays", to see what the window shows then.
    std::function<void()> pendant;
};

// What a drill-window test starts from: a working folder holding the list
// listes/l.txt and the user alice with an empty history and revision file,
// and an application with a sound recorder, a fixed seed, the default
// settings and the run context set.
struct ExerciceEssai {
    ExerciceEssai(const QStringList &lignes, const QString &toue, const QString &typ,
                  const QString &nombase);

    DossierTravail dossier;
    SonEnregistreur *son = nullptr;
    std::unique_ptr<Application> app;
};

} // namespace soutien
