#pragma once
// What the tests share: a throw-away working folder and a sound recorder.
#include "drill/son.h"

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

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

// The headless platform cannot restack windows and says so each time a
// window brings itself to the front; this drops that one warning.
void taireRestackage();

class SonEnregistreur : public drill::Son {
public:
    void jouerSynchrone(const QString &fichierWav) override { joues.append(fichierWav); }
    void bip() override { ++bips; }
    QStringList joues;
    int bips = 0;
};

} // namespace soutien
