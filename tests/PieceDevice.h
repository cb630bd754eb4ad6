#pragma once
// A device that hands its bytes out in pieces of a chosen size and will not seek, the way
// a pipe or a slow disk does, so a reader's partial-read paths run too. With `failAt`, every
// read from that offset on fails, as a disk error part way through a file does.
#include <QByteArray>
#include <QIODevice>
#include <algorithm>
#include <cstring>

class PieceDevice : public QIODevice {
public:
    PieceDevice(QByteArray data, qint64 piece, qint64 failAt = -1)
        : data_(std::move(data)), piece_(std::max<qint64>(1, piece)), failAt_(failAt) {
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char* out, qint64 max) override {
        if (failAt_ >= 0 && at_ >= failAt_)
            return -1;
        qint64 n = std::min({max, piece_, qint64(data_.size()) - at_});
        if (failAt_ >= 0)
            n = std::min(n, failAt_ - at_);
        std::memcpy(out, data_.constData() + at_, size_t(n));
        at_ += n;
        return n;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray data_;
    qint64 piece_;
    qint64 failAt_;
    qint64 at_ = 0;
};
