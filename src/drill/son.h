#pragma once
// The two sounds the drills make, behind an interface so tests can record
// them and so the platform's sound calls stay in one place.
#include <QString>

#include <optional>

namespace drill {

class Son {
public:
    virtual ~Son() = default;
    // Plays the WAV file to its end before returning; when the file is
    // missing or unreadable the default beep sounds instead.
    virtual void jouerSynchrone(const QString &fichierWav) = 0;
    // The system beep (an answer longer than its draw).
    virtual void bip() = 0;
};

// The end-of-list sound of the working folder.
inline constexpr auto kSonFinDeListe = "APP05.WAV";

// Length in milliseconds of the sound a WAV file holds, read from its
// header; nothing when the file is missing or is not a WAV file.
std::optional<qint64> dureeWavMs(const QString &fichierWav);

// Plays through Qt Multimedia; returns at once when the machine has no
// audio output. While it plays, a local event loop keeps the windows painted
// and the timers running but holds back the user's keys and clicks, which
// arrive once the sound has ended.
class SonSysteme : public Son {
public:
    void jouerSynchrone(const QString &fichierWav) override;
    void bip() override;
};

} // namespace drill
