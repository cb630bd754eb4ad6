#pragma once
// The failures the program raises. Every command runs inside RunCommand (Commands.h),
// which turns any of these into the default error box.
#include <QString>
#include <exception>
#include <string>

class Exception : public std::exception {
public:
    explicit Exception(QString message) : message_(std::move(message)), utf8_(message_.toStdString()) {}
    const QString& Message() const noexcept { return message_; }
    const char* what() const noexcept override { return utf8_.c_str(); }

private:
    QString message_;
    std::string utf8_;
};

// A focus move to a cell that is hidden or disabled.
class EInvalidOperation : public Exception {
public:
    using Exception::Exception;
};

// A text file that could not be created, written or closed; carries the system's error code.
class EInOutError : public Exception {
public:
    EInOutError(QString message, int code) : Exception(std::move(message)), code_(code) {}
    int ErrorCode() const noexcept { return code_; }

private:
    int code_;
};

// Stream and picture failures of the output commands.
class EFOpenError : public Exception {
public:
    using Exception::Exception;
};
class EFCreateError : public Exception {
public:
    using Exception::Exception;
};
class EReadError : public Exception {
public:
    using Exception::Exception;
};
class EWriteError : public Exception {
public:
    using Exception::Exception;
};
class EInvalidGraphic : public Exception {
public:
    using Exception::Exception;
};
class EPrinter : public Exception {
public:
    using Exception::Exception;
};

inline const QString kCannotFocus = QStringLiteral("Cannot focus a disabled or invisible window");
inline const QString kBitmapNotValid = QStringLiteral("Bitmap image is not valid");
inline const QString kStreamReadError = QStringLiteral("Stream read error");
inline const QString kStreamWriteError = QStringLiteral("Stream write error");
inline const QString kPrinterNotValid = QStringLiteral("Printer selected is not valid");
