// Sound over Qt Multimedia: the program's sound files are WAV data whatever their
// extension. A synchronous call waits for the end in a local loop that takes no user
// input; without an audio device every call is silent.
#include <QAudioDevice>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QTimer>
#include <QUrl>
#include <memory>

#include "platform/sound.h"

namespace marlowen::platform {

class QtSoundPlayer final : public SoundPlayer {
  public:
    bool Play(const std::string& path, unsigned flags) override {
        if (effect_) effect_->stop();
        if (path.empty()) return false;  // a purge: stop whatever plays
        if (QMediaDevices::audioOutputs().isEmpty()) return false;
        const QString file = QString::fromStdString(path);
        if (!QFileInfo(file).isFile() || QFileInfo(file).size() == 0) return false;
        effect_ = std::make_unique<QSoundEffect>();
        effect_->setSource(QUrl::fromLocalFile(file));
        effect_->setVolume(static_cast<float>(volume_) / 65535.0f);
        effect_->setLoopCount((flags & kSoundLoop) && (flags & kSoundAsync) ? QSoundEffect::Infinite
                                                                            : 1);
        effect_->play();
        if (flags & kSoundAsync) return true;
        // Wait for the end, or for a file that will not play; a long file is cut at a
        // minute so a broken device cannot hang the program.
        QEventLoop loop;
        QSoundEffect* e = effect_.get();
        bool started = false;
        QObject::connect(e, &QSoundEffect::playingChanged, &loop, [&] {
            if (e->isPlaying())
                started = true;
            else if (started)
                loop.quit();
        });
        QObject::connect(e, &QSoundEffect::statusChanged, &loop, [&] {
            if (e->status() == QSoundEffect::Error) loop.quit();
        });
        QTimer::singleShot(60000, &loop, &QEventLoop::quit);
        if (e->status() != QSoundEffect::Error) loop.exec(QEventLoop::ExcludeUserInputEvents);
        const bool played = started;
        e->stop();
        return played;
    }

    bool SetVolume(std::uint16_t word) override {
        volume_ = word;
        if (effect_) effect_->setVolume(static_cast<float>(word) / 65535.0f);
        return true;
    }

  private:
    std::unique_ptr<QSoundEffect> effect_;
};

SoundPlayer* MakeQtSoundPlayer() {
    static QtSoundPlayer player;
    return &player;
}

}  // namespace marlowen::platform
