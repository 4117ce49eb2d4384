#pragma once
// The end-of-list sound: a short rising chime, synthesised as a PCM WAV
// file (mono, 16 bits).
#include <QByteArray>

namespace donnees {

inline constexpr int kFrequenceEchantillons = 22050;

// The whole file, RIFF header included.
QByteArray wavCarillon();

} // namespace donnees
