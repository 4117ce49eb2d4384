/*
 * Works out how long a WAV file plays from its RIFF header, then uses that length to play the file
 * and wait for it to finish. dureeWavMs skips the 12-byte RIFF/WAVE header and walks the chunks,
 * taking the byte rate from "fmt " and the sound length from "data". jouerSynchrone beeps when no
 * length can be read and stays silent when the machine has no audio output. Otherwise it plays the
 * file in a QSoundEffect inside a local event loop, which ends when playing stops, when an error
 * status arrives or when a guard timer fires.
 */
#include "drill/son.h"

#include <QApplication>
#include <QAudioDevice>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QTimer>
#include <QUrl>
#include <QtEndian>

namespace drill {

namespace {

quint32 lireU32(const char *p)
{
    // WAV header fields are little-endian, so the four bytes are read that way whatever the host's
    // byte order.
    return qFromLittleEndian<quint32>(p);
}

} // namespace

std::optional<qint64> dureeWavMs(const QString &fichierWav)
{
    QFile f(fichierWav);
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray entete = f.read(12);
    // A WAVE file opens with "RIFF", a four-byte size and "WAVE"; anything shorter or different
    // yields no length.
    if (entete.size() < 12 || !entete.startsWith("RIFF") || entete.mid(8, 4) != "WAVE")
        return std::nullopt;
    quint32 octetsParSeconde = 0;
    bool formatLu = false;
    // Walk the chunks: "fmt " gives the byte rate, "data" the length.
    while (!f.atEnd()) {
        const QByteArray bloc = f.read(8);
        if (bloc.size() < 8)
            break;
        const QByteArray id = bloc.left(4);
        // Each chunk header is a four-byte id followed by the size of the body after it.
        const quint32 taille = lireU32(bloc.constData() + 4);
        // The body's start is kept so the seek below lands on the next chunk however much of this
        // body was read.
        const qint64 debut = f.pos();
        if (id == "fmt ") {
            const QByteArray fmt = f.read(16);
            if (fmt.size() < 16)
                return std::nullopt;
            // The byte rate sits at offset 8 of the fmt body, after the format tag, channel count
            // and sample rate; for example, 44100 Hz 16-bit stereo gives 176400.
            octetsParSeconde = lireU32(fmt.constData() + 8);
            formatLu = true;
        } else if (id == "data") {
            // A data chunk met before fmt, or a zero byte rate, gives no length, and the division
            // below is never reached with zero.
            if (!formatLu || octetsParSeconde == 0)
                return std::nullopt;
            // A file cut short plays only what it holds.
            const qint64 present = qMin<qint64>(taille, f.size() - debut);
            // For example, 352800 bytes at 176400 bytes per second give 2000 ms.
            return present * 1000 / octetsParSeconde;
        }
        // Chunks are padded to an even length.
        if (!f.seek(debut + taille + (taille & 1)))
            break;
    }
    return std::nullopt;
}

void SonSysteme::jouerSynchrone(const QString &fichierWav)
{
    const std::optional<qint64> duree = dureeWavMs(fichierWav);
    if (!duree) {
        // When there is no length the file is not played at all, and the default beep stands in
        // for it.
        QApplication::beep();
        return;
    }
    // Without an output Qt Multimedia reports playing forever.
    if (QMediaDevices::audioOutputs().isEmpty())
        return;

    QSoundEffect effet;
    QEventLoop boucle;
    QTimer garde;
    garde.setSingleShot(true);
    QObject::connect(&garde, &QTimer::timeout, &boucle, &QEventLoop::quit);
    // Only a change to not-playing after playing has begun ends the wait, so a not-playing report
    // that comes before the start is ignored.
    bool commence = false;
    QObject::connect(&effet, &QSoundEffect::playingChanged, &boucle, [&] {
        if (effet.isPlaying())
            commence = true;
        else if (commence)
            boucle.quit();
    });
    bool erreur = false;
    QObject::connect(&effet, &QSoundEffect::statusChanged, &boucle, [&] {
        if (effet.status() == QSoundEffect::Error) {
            erreur = true;
            boucle.quit();
        }
    });
    effet.setSource(QUrl::fromLocalFile(QFileInfo(fichierWav).absoluteFilePath()));
    effet.play();
    // The guard bounds the wait even if the end is never reported: 2000 ms gives 3000 ms, and any
    // file over ten minutes gives 601000 ms.
    garde.start(static_cast<int>(qMin<qint64>(*duree, 10 * 60 * 1000)) + 1000);
    // An error already known right after play() skips the loop instead of waiting on it.
    if (effet.status() == QSoundEffect::Error)
        erreur = true;
    else
        boucle.exec(QEventLoop::ExcludeUserInputEvents);
    // Stops a sound that is still playing when the guard ends the wait.
    effet.stop();
    if (erreur)
        QApplication::beep();
}

void SonSysteme::bip()
{
    QApplication::beep();
}

} // namespace drill
