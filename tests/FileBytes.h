#pragma once
// A file's bytes, read or written whole, for tests that check what was saved.
#include <QByteArray>
#include <QFile>
#include <QString>
#include <gtest/gtest.h>

// "<missing>" for a file that cannot be read, so a comparison says so.
inline QByteArray Bytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

inline void WriteBytes(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
    ASSERT_EQ(f.write(bytes), bytes.size()) << path.toStdString();
}
