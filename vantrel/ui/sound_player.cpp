/*
 * Parses an in-memory RIFF WAVE sound into WaveSamples and converts its PCM samples to a format
 * the default audio output accepts. The result is played through a QAudioSink that pulls from a
 * QBuffer over pcm_. start() is the shared path: it counts the request and stops any sound already
 * playing before it parses or opens anything, so even a failed request cuts off the previous tone.
 * playAndWait adds a local event loop that ends when the sink goes idle or stops, or when a timer
 * runs out. The sink reads the buffer and the buffer reads pcm_, so the sink and buffer must be
 * released before pcm_ changes or goes away.
 */
#include "vantrel/ui/sound_player.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QMediaDevices>
#include <QTimer>

#include <algorithm>
#include <cstring>

namespace vantrel {

namespace {

// Reads four bytes as a little-endian number, the byte order RIFF uses. The caller must have
// checked that at + 3 is inside the string.
quint32 le32(const std::string& b, std::size_t at) {
    return static_cast<quint32>(static_cast<unsigned char>(b[at])) |
           static_cast<quint32>(static_cast<unsigned char>(b[at + 1])) << 8 |
           static_cast<quint32>(static_cast<unsigned char>(b[at + 2])) << 16 |
           static_cast<quint32>(static_cast<unsigned char>(b[at + 3])) << 24;
}
quint16 le16(const std::string& b, std::size_t at) {
    return static_cast<quint16>(static_cast<unsigned char>(b[at]) | static_cast<unsigned char>(b[at + 1])
                                                                        << 8);
}

// One sample of the wave as a value from -1 to 1.
double sampleAt(const WaveSamples& w, int frame, int channel) {
    const int bytes = w.bits / 8;
    // The channel is clamped to the wave's last channel, so a mono wave feeds every output
    // channel. For mono 16-bit, frame 10 of channel 1 gives (10 * 1 + 0) * 2 = byte 20.
    const int index = (frame * w.channels + std::min(channel, w.channels - 1)) * bytes;
    // A read past the end of the data gives silence instead of failing.
    if (index + bytes > w.data.size()) return 0;
    const char* p = w.data.constData() + index;
    // 8-bit WAVE samples are unsigned around 128: byte 0 gives -1, 128 gives 0 and 255 gives
    // 127/128.
    if (w.bits == 8) return (static_cast<unsigned char>(p[0]) - 128) / 128.0;
    qint16 v;
    std::memcpy(&v, p, 2);
    return v / 32768.0;
}

// The wave converted to the format the output takes (rate, channels, sample type).
QByteArray convert(const WaveSamples& w, const QAudioFormat& f) {
    const int frames = w.data.size() / (w.channels * (w.bits / 8));
    // Resampling holds the nearest earlier source frame. For example, 800 frames at 8000 Hz become
    // 4800 frames at 48000 Hz, and output frame i reads source frame i * 8000 / 48000, so each
    // source frame repeats six times. The long long products keep this from overflowing int.
    const int outFrames = static_cast<int>(static_cast<long long>(frames) * f.sampleRate() / w.rate);
    QByteArray out;
    out.resize(static_cast<qsizetype>(outFrames) * f.bytesPerFrame());
    char* p = out.data();
    for (int i = 0; i < outFrames; ++i) {
        const int src = static_cast<int>(static_cast<long long>(i) * w.rate / f.sampleRate());
        for (int ch = 0; ch < f.channelCount(); ++ch) {
            const double v = std::clamp(sampleAt(w, src, ch), -1.0, 1.0);
            switch (f.sampleFormat()) {
                case QAudioFormat::UInt8:
                    *p++ = static_cast<char>(static_cast<unsigned char>(std::lround(v * 127 + 128)));
                    break;
                case QAudioFormat::Int16: {
                    const qint16 s = static_cast<qint16>(std::lround(v * 32767));
                    std::memcpy(p, &s, 2);
                    p += 2;
                    break;
                }
                case QAudioFormat::Int32: {
                    const qint32 s = static_cast<qint32>(std::lround(v * 2147483647.0));
                    std::memcpy(p, &s, 4);
                    p += 4;
                    break;
                }
                case QAudioFormat::Float: {
                    const float s = static_cast<float>(v);
                    std::memcpy(p, &s, 4);
                    p += 4;
                    break;
                }
                // For any other sample type, the pointer still moves past the sample so later
                // frames stay aligned.
                default:
                    p += f.bytesPerSample();
                    break;
            }
        }
    }
    return out;
}

}  // namespace

bool readWave(const std::string& b, WaveSamples& out) {
    // The file needs at least the 12-byte header, with "RIFF" at offset 0 and "WAVE" at offset 8.
    // The RIFF length field at offset 4 is not checked.
    if (b.size() < 12 || b.compare(0, 4, "RIFF") != 0 || b.compare(8, 4, "WAVE") != 0) return false;
    std::size_t at = 12;
    bool format = false;
    // Each chunk is a 4-byte id, a 4-byte little-endian size and then its body. The loop stops
    // when fewer than 8 bytes remain.
    while (at + 8 <= b.size()) {
        const std::string id = b.substr(at, 4);
        const quint32 size = le32(b, at + 4);
        const std::size_t body = at + 8;
        // The test is written as size > remaining bytes rather than body + size > b.size(), so a
        // huge size field cannot wrap around.
        if (size > b.size() - body) return false;
        if (id == "fmt ") {
            // Format tag 1 is plain PCM, and it is the only tag accepted. Channels are at body
            // offset 2, the rate at offset 4 and the bits per sample at offset 14.
            if (size < 16 || le16(b, body) != 1) return false;
            out.channels = le16(b, body + 2);
            out.rate = static_cast<int>(le32(b, body + 4));
            out.bits = le16(b, body + 14);
            // format becomes true only for positive channels and rate with 8 or 16 bits. A later
            // "fmt " chunk overrides an earlier one.
            format = out.channels > 0 && out.rate > 0 && (out.bits == 8 || out.bits == 16);
        } else if (id == "data") {
            out.data = QByteArray(b.data() + body, static_cast<qsizetype>(size));
            // The first data chunk ends the walk. The result says whether a valid "fmt " chunk
            // came before it, so a format placed after the data fails.
            return format;
        }
        // Chunk bodies are padded to an even length: a 5-byte body means the next chunk starts at
        // body + 6.
        at = body + size + (size & 1);
    }
    return false;
}

SoundPlayer::SoundPlayer(QObject* parent) : QObject(parent) {}

SoundPlayer::~SoundPlayer() {
    // Members are destroyed in reverse declaration order, which would free pcm_ before the buffer
    // and the sink that read it. stop() releases those two first.
    stop();
}

bool SoundPlayer::hasOutput() const {
    return !QMediaDevices::defaultAudioOutput().isNull();
}

void SoundPlayer::stop() {
    // The sink is stopped and freed before the buffer it pulls from.
    if (sink_) sink_->stop();
    sink_.reset();
    buffer_.reset();
}

bool SoundPlayer::start(const std::string& wave) {
    // The request is counted before any check, so requests() also counts tones that found no
    // output or failed to parse.
    ++requests_;
    stop();
    WaveSamples w;
    // A wave whose data chunk is empty is refused.
    if (!readWave(wave, w) || w.data.isEmpty()) return false;
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull()) return false;
    QAudioFormat format;
    format.setSampleRate(w.rate);
    format.setChannelCount(w.channels);
    format.setSampleFormat(w.bits == 8 ? QAudioFormat::UInt8 : QAudioFormat::Int16);
    // If the wave's own format is not supported, the device's preferred format is used instead,
    // and convert() adapts the rate, channel count and sample type to it.
    if (!device.isFormatSupported(format)) format = device.preferredFormat();
    if (!format.isValid()) return false;
    // pcm_ is replaced only after stop() has already dropped the buffer that pointed at it.
    pcm_ = convert(w, format);
    buffer_ = std::make_unique<QBuffer>(&pcm_);
    buffer_->open(QIODevice::ReadOnly);
    sink_ = std::make_unique<QAudioSink>(device, format);
    sink_->start(buffer_.get());
    // The call returns false when the sink reports an error right after starting.
    return sink_->error() == QAudio::NoError;
}

void SoundPlayer::play(const std::string& wave) {
    start(wave);
}

void SoundPlayer::playAndWait(const std::string& wave) {
    if (!start(wave)) return;
    WaveSamples w;
    // The wave is parsed a second time only to get its length. start() succeeding means the rate
    // and channels are positive and the bits are 8 or 16.
    readWave(wave, w);
    // This is the tone's length in ms from the source wave. For example, 16000 bytes of 8000 Hz
    // mono 16-bit gives 16000 * 1000 / (8000 * 1 * 2) = 1000 ms.
    const int ms =
        static_cast<int>(static_cast<long long>(w.data.size()) * 1000 / (w.rate * w.channels * (w.bits / 8)));
    // Waits for the sink to run dry, at most a little longer than the tone.
    QEventLoop loop;
    QTimer limit;
    limit.setSingleShot(true);
    connect(&limit, &QTimer::timeout, &loop, &QEventLoop::quit);
    connect(sink_.get(), &QAudioSink::stateChanged, &loop, [&loop](QAudio::State s) {
        // Idle means the buffer ran dry. Stopped also ends the wait when the sink halts on an
        // error.
        if (s == QAudio::IdleState || s == QAudio::StoppedState) loop.quit();
    });
    // The 500 ms margin lets a slow device finish before the timer gives up.
    limit.start(ms + 500);
    // Timers and painting still run during the wait, but clicks and keys are held back until it
    // ends.
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    // The sink and buffer are released as soon as the wait ends, whether the tone finished or the
    // limit expired.
    stop();
}

}  // namespace vantrel
