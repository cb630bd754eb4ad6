#pragma once
// A device that hands its bytes out in pieces of a chosen size and will not seek, the way
// a pipe or a slow disk does, so a reader's partial-read paths run too.
#include <QIODevice>
#include <QByteArray>
#include <algorithm>
#include <cstring>

class PieceDevice : public QIODevice {
public:
    PieceDevice(QByteArray data, qint64 piece) : data_(std::move(data)), piece_(std::max<qint64>(1, piece)) {
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char* out, qint64 max) override {
        const qint64 n = std::min({max, piece_, qint64(data_.size()) - at_});
        std::memcpy(out, data_.constData() + at_, size_t(n));
        at_ += n;
        return n;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray data_;
    qint64 piece_;
    qint64 at_ = 0;
};
