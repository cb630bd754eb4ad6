#pragma once
// The failures the program raises. Every command runs inside RunCommand (Commands.h),
// which turns any of these into the default error box.
#include <QCoreApplication>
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

// The library's fixed messages, as written; ErrorText gives them in the user's language.
inline constexpr char kCannotFocus[] =
    QT_TRANSLATE_NOOP("Errors", "Cannot focus a disabled or invisible window");
inline constexpr char kBitmapNotValid[] = QT_TRANSLATE_NOOP("Errors", "Bitmap image is not valid");
inline constexpr char kStreamReadError[] = QT_TRANSLATE_NOOP("Errors", "Stream read error");
inline constexpr char kStreamWriteError[] = QT_TRANSLATE_NOOP("Errors", "Stream write error");
inline constexpr char kPrinterNotValid[] = QT_TRANSLATE_NOOP("Errors", "Printer selected is not valid");
[[nodiscard]] inline QString ErrorText(const char* message) {
    return QCoreApplication::translate("Errors", message);
}
