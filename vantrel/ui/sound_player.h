#pragma once
// Plays the sound device's tone (an in-memory RIFF WAVE sound) through Qt Multimedia. play() does
// not wait and a new tone cuts off one still playing; playAndWait() returns when the tone is over.
// A machine without a sound output stays silent and reports nothing.

#include <QByteArray>
#include <QObject>

#include <memory>
#include <string>

class QAudioSink;
class QBuffer;

namespace vantrel {

// The samples of a PCM WAVE sound, as read from its bytes (nothing when they are not one).
struct WaveSamples {
    int rate = 0;
    int channels = 0;
    int bits = 0;
    QByteArray data;
};
bool readWave(const std::string& bytes, WaveSamples& out);

class SoundPlayer : public QObject {
    Q_OBJECT
public:
    explicit SoundPlayer(QObject* parent = nullptr);
    ~SoundPlayer() override;

    void play(const std::string& wave);
    void playAndWait(const std::string& wave);
    // Tones asked for so far (played or, without a sound output, not).
    int requests() const { return requests_; }
    // Whether a sound output was found.
    bool hasOutput() const;

private:
    bool start(const std::string& wave);
    void stop();

    std::unique_ptr<QAudioSink> sink_;
    std::unique_ptr<QBuffer> buffer_;
    QByteArray pcm_;
    int requests_ = 0;
};

}  // namespace vantrel
