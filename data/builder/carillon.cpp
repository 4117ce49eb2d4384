/*
 * Builds the end-of-list chime as a whole WAV file in memory. The three notes are summed into a
 * buffer of doubles, the tail is faded and the buffer is scaled to a fixed peak. Then a 44-byte
 * RIFF header and the samples are written as 16-bit mono PCM. The two helpers write integers
 * little-endian, as WAV requires on any host.
 */
#include "builder/carillon.h"

#include <QtEndian>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

namespace donnees {

namespace {

void ajouter32(QByteArray &b, quint32 v)
{
    char o[4];
    qToLittleEndian(v, o);
    b.append(o, 4);
}

void ajouter16(QByteArray &b, quint16 v)
{
    char o[2];
    qToLittleEndian(v, o);
    b.append(o, 2);
}

} // namespace

QByteArray wavCarillon()
{
    // E5, G5, C6 struck one after the other, each a bell-like tone with its
    // octave, dying away.
    struct Note {
        double frequence;
        double debut; // seconds
    };
    constexpr std::array<Note, 3> notes = {{{659.25, 0.0}, {783.99, 0.13}, {1046.50, 0.26}}};
    constexpr double duree = 1.1;
    // 1.1 s at 22,050 Hz gives about 24,255 samples.
    const int n = int(duree * kFrequenceEchantillons);
    std::vector<double> s(std::size_t(n), 0.0);
    for (const Note &note : notes) {
        // Each note starts at its own sample (0.13 s gives 2,866) and rings on to the end of the
        // buffer, overlapping the others.
        for (int i = int(note.debut * kFrequenceEchantillons); i < n; ++i) {
            const double t = double(i) / kFrequenceEchantillons - note.debut;
            const double attaque = std::min(1.0, t / 0.005); // no click
            const double enveloppe = attaque * std::exp(-t * 4.5);
            const double w = 2 * std::numbers::pi * note.frequence * t;
            s[std::size_t(i)] += enveloppe * (std::sin(w) + 0.3 * std::sin(2 * w) + 0.1 * std::sin(3 * w));
        }
    }
    // The last 50 ms fade to silence.
    const int fondu = kFrequenceEchantillons / 20;
    for (int i = 0; i < fondu; ++i)
        s[std::size_t(n - 1 - i)] *= double(i) / fondu;
    double crete = 0;
    for (double v : s)
        crete = std::max(crete, std::abs(v));
    // Scales the loudest sample to 60 % of full scale (about 19,660); a silent buffer gets a gain
    // of 0.
    const double gain = crete > 0 ? 0.6 * 32767 / crete : 0;

    const quint32 octetsDonnees = quint32(n) * 2;
    QByteArray b;
    b.reserve(int(44 + octetsDonnees));
    b.append("RIFF", 4);
    // The RIFF size counts everything after its first 8 bytes: 36 header bytes plus the data.
    ajouter32(b, 36 + octetsDonnees);
    b.append("WAVE", 4);
    b.append("fmt ", 4);
    ajouter32(b, 16);
    ajouter16(b, 1); // PCM
    ajouter16(b, 1); // mono
    ajouter32(b, kFrequenceEchantillons);
    // Byte rate is 2 bytes per sample in mono; block align 2 and 16 bits follow.
    ajouter32(b, kFrequenceEchantillons * 2);
    ajouter16(b, 2);
    ajouter16(b, 16);
    b.append("data", 4);
    ajouter32(b, octetsDonnees);
    for (double v : s)
        ajouter16(b, quint16(qint16(std::lround(v * gain))));
    return b;
}

} // namespace donnees
