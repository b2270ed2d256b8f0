// Sound over Qt Multimedia: the program's sound files are WAV data whatever their
// extension. A synchronous call waits in a local loop that takes no user input until the
// sound has played out, for the file's length at least and a moment more at most; a file
// that cannot play returns at once, and without an audio device every call is silent.
#include <QAudioDevice>
#include <QCoreApplication>
#include <QEventLoop>
#include <QFileInfo>
#include <QMediaDevices>
#include <QPointer>
#include <QSoundEffect>
#include <QTimer>
#include <QUrl>
#include <algorithm>

#include "platform/sound.h"

namespace marlowen::platform {
namespace {

// A synchronous sound holds the program up for the file's length, and at most this much
// longer while the audio server has not yet said it is done (it opens the stream first,
// and some servers report the end late).
constexpr std::uint32_t kSyncMarginMs = 500;
// Nor longer than this, however long the file.
constexpr std::uint32_t kSyncLimitMs = 60000;

class QtSoundPlayer final : public SoundPlayer {
  public:
    bool Play(const std::string& path, unsigned flags) override {
        Stop();
        if (path.empty()) return false;  // a purge: stop whatever plays
        if (!QCoreApplication::instance() || QMediaDevices::audioOutputs().isEmpty()) return false;
        const QString file = QString::fromStdString(path);
        if (!QFileInfo(file).isFile()) return false;
        const std::optional<std::uint32_t> length = WaveFileMilliseconds(path);
        if (!length) return false;  // nothing Qt Multimedia could play

        auto* effect = new QSoundEffect(QCoreApplication::instance());
        effect_ = effect;
        GoWithTheApplication();
        effect->setVolume(static_cast<float>(volume_) / 65535.0f);
        effect->setLoopCount((flags & kSoundLoop) && (flags & kSoundAsync) ? QSoundEffect::Infinite
                                                                           : 1);
        const bool sync = !(flags & kSoundAsync);
        QEventLoop loop;
        bool sound_over = false;
        bool length_over = false;
        bool failed = false;
        if (sync) {
            // Connected before play() starts it: the effect says it plays at once, and
            // stops playing once the audio server has played the file out.
            QObject::connect(effect, &QSoundEffect::playingChanged, &loop, [&] {
                if (effect->isPlaying()) return;
                sound_over = true;
                if (length_over) loop.quit();
            });
            QObject::connect(effect, &QSoundEffect::statusChanged, &loop, [&] {
                if (effect->status() != QSoundEffect::Error) return;
                failed = true;
                loop.quit();
            });
            // Another call (from a timer that runs while this one waits) stopped it.
            QObject::connect(effect, &QObject::destroyed, &loop, &QEventLoop::quit);
        }
        effect->setSource(QUrl::fromLocalFile(file));
        effect->play();
        if (effect->status() == QSoundEffect::Error || effect->status() == QSoundEffect::Null)
            return false;
        if (!sync) return true;

        // Wait for the end, never less than the file's length (the call holds the program
        // up for the sound) and not much longer. The effect is left to finish playing.
        const std::uint32_t at_least = std::min(*length, kSyncLimitMs);
        const std::uint32_t at_most =
            std::min(at_least, kSyncLimitMs - kSyncMarginMs) + kSyncMarginMs;
        QTimer::singleShot(at_least, Qt::PreciseTimer, &loop, [&] {
            length_over = true;
            if (sound_over) loop.quit();
        });
        QTimer::singleShot(at_most, Qt::PreciseTimer, &loop, &QEventLoop::quit);
        if (!failed) loop.exec(QEventLoop::ExcludeUserInputEvents);
        return !failed;
    }

    bool SetVolume(std::uint16_t word) override {
        volume_ = word;
        if (effect_) effect_->setVolume(static_cast<float>(word) / 65535.0f);
        return true;
    }

    void Stop() {
        if (!effect_) return;
        effect_->stop();
        delete effect_.data();
    }

  private:
    // The effect belongs to the application and is stopped and deleted while the
    // application is still whole (its first step on the way out), never after it or
    // after Qt Multimedia.
    void GoWithTheApplication() {
        if (release_registered_) return;
        release_registered_ = true;
        qAddPostRoutine(&QtSoundPlayer::Release);
    }
    static void Release();

    QPointer<QSoundEffect> effect_;
    bool release_registered_ = false;
};

QtSoundPlayer& ThePlayer() {
    static QtSoundPlayer player;
    return player;
}

void QtSoundPlayer::Release() {
    ThePlayer().Stop();
    ThePlayer().release_registered_ = false;
}

}  // namespace

SoundPlayer* MakeQtSoundPlayer() {
    return &ThePlayer();
}

}  // namespace marlowen::platform
