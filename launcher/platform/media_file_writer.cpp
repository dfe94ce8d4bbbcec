/*
 * Writes pictures and 16-bit interleaved sound into a media file, encoding pictures as MJPEG and
 * sound as PCM, with the container picked by the library from the path's extension. WriteMediaFile
 * builds a Writer. Its Write creates the format context, encoders and streams, writes the header,
 * then alternates one picture with the sound that spans it, flushes both encoders and writes the
 * trailer. Every failure throws std::runtime_error; the Writer's destructor frees what was built,
 * and WriteMediaFile removes the partial file and rethrows.
 */
#include "platform/media_file_writer.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/log.h>
#include <libswscale/swscale.h>
}

#include <QFile>

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <string>

namespace miramu {

namespace {

// Turns a negative library result into std::runtime_error naming the step and the library's
// reason; non-negative results pass through.
void Check(int result, const char* what) {
    if (result >= 0) return;
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(result, text, sizeof text);
    throw std::runtime_error(std::string(what) + ": " + text);
}

// Pairs an encoder with its output stream. The stream belongs to the format context and is freed
// with it, so only the codec context is freed here.
struct Encoder {
    AVCodecContext* codec = nullptr;
    AVStream* stream = nullptr;
    ~Encoder() { avcodec_free_context(&codec); }
};

class Writer {
  public:
    explicit Writer(const MediaFileContent& content) : content_(content) {}
    ~Writer();
    void Write(const std::string& url);

  private:
    void Create(const std::string& url);
    void AddVideo();
    void AddAudio();
    void OpenEncoder(Encoder& encoder);
    void WritePicture(std::size_t index);
    void WriteSamples(std::int64_t first, std::int64_t count);
    void Encode(Encoder& encoder, AVFrame* frame);

    // Held by reference, so the content must outlive the Writer; WriteMediaFile uses the Writer
    // within one statement.
    const MediaFileContent& content_;
    AVFormatContext* format_ = nullptr;
    Encoder video_;
    Encoder audio_;
    SwsContext* scaler_ = nullptr;
    // picture_ holds the RGB copy of an image; frame_ is reused for the converted picture and for
    // each block of sound.
    AVFrame* picture_ = nullptr;
    AVFrame* frame_ = nullptr;
    AVPacket* packet_ = nullptr;
    // Set once avio_open succeeded, so the destructor closes the file only then.
    bool fileOpen_ = false;
};

void Writer::Create(const std::string& url) {
    // Failures come back as exceptions; the library's own chatter stays quiet.
    av_log_set_level(AV_LOG_QUIET);
    // With no format given, the container is guessed from the url's extension; an unknown
    // extension throws.
    Check(avformat_alloc_output_context2(&format_, nullptr, nullptr, url.c_str()),
          "unknown container");
    picture_ = av_frame_alloc();
    frame_ = av_frame_alloc();
    packet_ = av_packet_alloc();
    if (!picture_ || !frame_ || !packet_) throw std::runtime_error("out of memory");
    // A stream is added only for content that has it, so an empty list of pictures makes a
    // sound-only file.
    if (!content_.frames.empty()) AddVideo();
    if (!content_.samples.empty()) AddAudio();
    if (!video_.codec && !audio_.codec) throw std::runtime_error("nothing to write");
    // The file is created only after both encoders opened, so content rejected above throws before
    // anything reaches the disk.
    Check(avio_open(&format_->pb, url.c_str(), AVIO_FLAG_WRITE), "cannot create the file");
    fileOpen_ = true;
}

Writer::~Writer() {
    // avformat_free_context does not close the file, so pb is closed here first.
    if (fileOpen_) avio_closep(&format_->pb);
    sws_freeContext(scaler_);
    av_packet_free(&packet_);
    av_frame_free(&frame_);
    av_frame_free(&picture_);
    avformat_free_context(format_);
}

void Writer::AddVideo() {
    // The first picture sets the size; WritePicture checks every picture against it.
    const QSize size = content_.frames.front().size();
    if (size.isEmpty() || content_.framesPerSecond <= 0) {
        throw std::runtime_error("bad picture size or rate");
    }
    const AVCodec* codec = avcodec_find_encoder(AV_CODEC_ID_MJPEG);
    if (!codec) throw std::runtime_error("no MJPEG encoder");
    video_.codec = avcodec_alloc_context3(codec);
    if (!video_.codec) throw std::runtime_error("out of memory");
    video_.codec->width = size.width();
    video_.codec->height = size.height();
    // MJPEG takes full-range YUV 4:2:0; color_range states the range explicitly.
    video_.codec->pix_fmt = AV_PIX_FMT_YUVJ420P;
    video_.codec->color_range = AVCOL_RANGE_JPEG;
    // One tick per picture, so a picture's index serves as its timestamp.
    video_.codec->time_base = AVRational{1, content_.framesPerSecond};
    video_.codec->framerate = AVRational{content_.framesPerSecond, 1};
    OpenEncoder(video_);
}

void Writer::AddAudio() {
    // The sample count must be a whole number of frames; e.g. 3 values with 2 channels are
    // rejected.
    if (content_.sampleRate <= 0 || content_.channels <= 0 ||
        content_.samples.size() % content_.channels != 0) {
        throw std::runtime_error("bad sound format");
    }
    const AVCodec* codec = avcodec_find_encoder(AV_CODEC_ID_PCM_S16LE);
    if (!codec) throw std::runtime_error("no PCM encoder");
    audio_.codec = avcodec_alloc_context3(codec);
    if (!audio_.codec) throw std::runtime_error("out of memory");
    audio_.codec->sample_fmt = AV_SAMPLE_FMT_S16;
    audio_.codec->sample_rate = content_.sampleRate;
    av_channel_layout_default(&audio_.codec->ch_layout, content_.channels);
    // One tick per sample frame, so the index of a block's first frame serves as its timestamp.
    audio_.codec->time_base = AVRational{1, content_.sampleRate};
    OpenEncoder(audio_);
}

void Writer::OpenEncoder(Encoder& encoder) {
    // Containers that want codec headers once, in the stream description, get them that way; the
    // flag must be set before the encoder opens.
    if (format_->oformat->flags & AVFMT_GLOBALHEADER) {
        encoder.codec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    }
    Check(avcodec_open2(encoder.codec, encoder.codec->codec, nullptr), "cannot open encoder");
    encoder.stream = avformat_new_stream(format_, nullptr);
    if (!encoder.stream) throw std::runtime_error("out of memory");
    // The stream starts with the encoder's time base; the muxer may change it when the header is
    // written, which is why Encode rescales every packet.
    encoder.stream->time_base = encoder.codec->time_base;
    Check(avcodec_parameters_from_context(encoder.stream->codecpar, encoder.codec),
          "cannot describe stream");
}

// Pictures and sound go out in time order, one picture's worth of sound after each picture.
void Writer::Write(const std::string& url) {
    Create(url);
    Check(avformat_write_header(format_, nullptr), "cannot write header");
    const auto frameCount =
        static_cast<std::int64_t>(audio_.codec ? content_.samples.size() / content_.channels : 0);
    // Sound frames per picture, at least 1; e.g. 44100 Hz at 15 pictures per second gives 2940.
    // Without pictures, all the sound goes out in one block.
    const std::int64_t perPicture =
        video_.codec ? std::max<std::int64_t>(content_.sampleRate / content_.framesPerSecond, 1)
                     : frameCount;
    std::int64_t written = 0;
    // Runs until both pictures and sound are used up. Sound longer than the pictures continues in
    // blocks after the last picture; pictures beyond the sound are written with none.
    for (std::size_t picture = 0; picture < content_.frames.size() || written < frameCount;
         ++picture) {
        if (picture < content_.frames.size()) WritePicture(picture);
        // The last block takes only what remains.
        const std::int64_t count = std::min(perPicture, frameCount - written);
        if (count > 0) WriteSamples(written, count);
        written += std::max<std::int64_t>(count, 0);
    }
    // A null frame drains each encoder, so the packets it still holds reach the file before the
    // trailer.
    if (video_.codec) Encode(video_, nullptr);
    if (audio_.codec) Encode(audio_, nullptr);
    Check(av_write_trailer(format_), "cannot finish the file");
}

void Writer::WritePicture(std::size_t index) {
    // Any image format is first brought to 32-bit RGB, the layout the scaler is told to read.
    const QImage image = content_.frames[index].convertToFormat(QImage::Format_RGB32);
    if (image.size() != content_.frames.front().size()) {
        throw std::runtime_error("pictures differ in size");
    }
    // The scaler reads and writes past the ends of rows: both sides get the library's own
    // padded buffers.
    av_frame_unref(picture_);
    picture_->format = AV_PIX_FMT_RGB32;
    picture_->width = image.width();
    picture_->height = image.height();
    Check(av_frame_get_buffer(picture_, 0), "out of memory");
    // Rows are copied one at a time because the QImage's line length and the frame's padded
    // linesize can differ; only width*4 bytes of each row are picture data.
    for (int row = 0; row < image.height(); ++row) {
        std::memcpy(picture_->data[0] + static_cast<std::ptrdiff_t>(row) * picture_->linesize[0],
                    image.constScanLine(row), static_cast<std::size_t>(image.width()) * 4);
    }
    av_frame_unref(frame_);
    frame_->format = video_.codec->pix_fmt;
    frame_->width = video_.codec->width;
    frame_->height = video_.codec->height;
    Check(av_frame_get_buffer(frame_, 0), "out of memory");
    // Input and output have the same size; only the pixel format changes to the encoder's YUV.
    scaler_ = sws_getCachedContext(scaler_, image.width(), image.height(), AV_PIX_FMT_RGB32,
                                   frame_->width, frame_->height, video_.codec->pix_fmt,
                                   SWS_BICUBIC, nullptr, nullptr, nullptr);
    if (!scaler_) throw std::runtime_error("cannot convert pictures");
    sws_scale(scaler_, picture_->data, picture_->linesize, 0, image.height(), frame_->data,
              frame_->linesize);
    frame_->pts = static_cast<std::int64_t>(index);
    Encode(video_, frame_);
}

void Writer::WriteSamples(std::int64_t first, std::int64_t count) {
    av_frame_unref(frame_);
    frame_->format = AV_SAMPLE_FMT_S16;
    frame_->sample_rate = content_.sampleRate;
    // nb_samples counts frames per channel, so the interleaved copy below is count*channels
    // values.
    frame_->nb_samples = static_cast<int>(count);
    Check(av_channel_layout_copy(&frame_->ch_layout, &audio_.codec->ch_layout), "out of memory");
    Check(av_frame_get_buffer(frame_, 0), "out of memory");
    // Copying starts at sample frame `first`; e.g. first 2940 with 2 channels starts at value
    // 5880.
    std::memcpy(frame_->data[0], content_.samples.data() + first * content_.channels,
                static_cast<std::size_t>(count * content_.channels) * sizeof(std::int16_t));
    frame_->pts = first;
    Encode(audio_, frame_);
}

// Sends one frame, or null to drain, then writes every packet the encoder releases, rescaled from
// the encoder's time base to the stream's. The loop stops on EAGAIN or end of stream;
// av_interleaved_write_frame takes over the packet's data, leaving packet_ empty for reuse.
void Writer::Encode(Encoder& encoder, AVFrame* frame) {
    Check(avcodec_send_frame(encoder.codec, frame), "cannot encode");
    while (avcodec_receive_packet(encoder.codec, packet_) >= 0) {
        av_packet_rescale_ts(packet_, encoder.codec->time_base, encoder.stream->time_base);
        packet_->stream_index = encoder.stream->index;
        Check(av_interleaved_write_frame(format_, packet_), "cannot write");
    }
}

}  // namespace

// On any failure, including one after the file was created, the file is removed and the exception
// passed on. The temporary Writer is destroyed during unwinding, before the handler runs, so its
// file is already closed when removed.
void WriteMediaFile(const QString& path, const MediaFileContent& content) {
    try {
        // The explicit protocol keeps a name containing ':' from being read as an address.
        Writer(content).Write("file:" + QFile::encodeName(path).toStdString());
    } catch (...) {
        QFile::remove(path);
        throw;
    }
}

}  // namespace miramu
