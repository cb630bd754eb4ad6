#pragma once
// A Ui for tests, benchmarks and helper programs: dialogs answered from a script, message
// boxes recorded instead of shown.
#include "platform/Ui.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QPrinter>
#include <deque>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

struct ShownMessage {
    QString caption;
    QString text;
    MsgIcon icon;
};

// Answers the window's dialogs from queues and records its message boxes. A dialog with no
// answer queued is answered Cancel and reported to Unanswered: a test's own mistake.
class ScriptedUi : public Ui {
  public:
    // A chosen path, or nullopt for Cancel.
    void QueueFile(std::optional<QString> path) { files_.push_back(std::move(path)); }
    // With `options`, the user also sets the form's page of the dialog to them.
    void QueuePrint(bool confirm, std::optional<PrintOptions> options = std::nullopt) {
        prints_.push_back({confirm, options});
    }
    // Answers to the unsaved-changes question; Cancel when none is queued.
    void QueueAnswer(SaveAnswer answer) { answers_.push_back(answer); }
    // Answers to "replace the existing file?", from a save dialog that confirms or from the
    // window; Yes when none is queued, so that saving twice to one name needs no script.
    void QueueOverwrite(bool replace) { overwrites_.push_back(replace); }
    // Answers to the recovery question at start; Restore when none is queued.
    void QueueRestore(bool restore) { restores_.push_back(restore); }
    // Answers to "delete these journal rows?"; No when none is queued, as a test's mistake.
    void QueueDeleteRows(bool remove) { deletes_.push_back(remove); }
    [[nodiscard]] const std::vector<int>& DeleteQuestions() const { return deleteAsked_; }
    // The paths the overwrite question named, and the details the recovery question gave.
    [[nodiscard]] const std::vector<QString>& OverwriteQuestions() const { return overwriteAsked_; }
    [[nodiscard]] const std::vector<QString>& RestoreQuestions() const { return restoreAsked_; }
    [[nodiscard]] bool HasPending() const { return !files_.empty() || !prints_.empty(); }
    [[nodiscard]] const std::vector<ShownMessage>& Shown() const { return shown_; }
    // The file dialogs as they were asked, in order.
    [[nodiscard]] const std::vector<FileRequest>& FileRequests() const { return requests_; }
    void ClearShown() { shown_.clear(); }
    // Takes the unsaved-changes questions out of Shown(), for tests about what follows
    // them; returns how many there were.
    int TakeSaveQuestions() {
        const auto before = shown_.size();
        std::erase_if(shown_, [](const ShownMessage& m) { return m.text == kSaveChangesQuestion; });
        return static_cast<int>(before - shown_.size());
    }
    std::function<void(const char*)> Unanswered;

    // A folder dialog takes its answer from the files' queue.
    std::optional<QString> ChooseFolder(QWidget*, const QString&, const QString&) override {
        if (files_.empty()) {
            Report("a folder dialog was shown with no answer queued");
            return std::nullopt;
        }
        auto answer = std::move(files_.front());
        files_.pop_front();
        return answer;
    }
    // As the real dialog does: the default suffix goes on by its rule, and an existing file
    // is confirmed first; "no" leaves the dialog open for the next answer.
    std::optional<QString> ChooseFile(QWidget* parent, const FileRequest& request) override {
        requests_.push_back(request);
        for (;;) {
            if (files_.empty()) {
                Report("a file dialog was shown with no answer queued");
                return std::nullopt;
            }
            auto answer = std::move(files_.front());
            files_.pop_front();
            if (!answer || !request.save)
                return answer;
            *answer = WithSuffix(*answer, request.defaultSuffix);
            if (request.confirmOverwrite && QFileInfo(*answer).isFile() && !AskOverwrite(parent, *answer))
                continue;
            return answer;
        }
    }
    // The form's options each print dialog offered, in order.
    [[nodiscard]] const std::vector<PrintOptions>& OfferedPrintOptions() const { return offered_; }

    bool ChoosePrinter(QWidget*, QPrinter& printer, PrintOptions& options, const QString& fileName) override {
        offered_.push_back(options);
        offeredFiles_.push_back(fileName);
        if (prints_.empty()) {
            Report("a print dialog was shown with no answer queued");
            return false;
        }
        const auto [confirm, chosen] = prints_.front();
        prints_.pop_front();
        if (confirm && chosen)
            options = *chosen;
        if (confirm && !printFiles_.empty()) {
            // The dialog's "print to file": the name given, or the one it offered.
            const QString file = printFiles_.front().isEmpty() ? fileName : printFiles_.front();
            printFiles_.pop_front();
            printer.setOutputFileName(file);
        }
        return confirm;
    }
    // The next confirmed print goes to a PDF file: `path`, or with an empty one the name the
    // dialog offered.
    void QueuePrintToFile(const QString& path = {}) {
        QueuePrint(true);
        printFiles_.push_back(path);
    }
    // The file names each print dialog offered a print to a file, in order.
    [[nodiscard]] const std::vector<QString>& OfferedPrintFiles() const { return offeredFiles_; }
    void ShowMessage(QWidget*, const QString& caption, const QString& text, MsgIcon icon) override {
        shown_.push_back({caption, text, icon});
    }
    SaveAnswer AskSaveChanges(QWidget*) override {
        shown_.push_back({QCoreApplication::applicationName(), kSaveChangesQuestion, MsgIcon::None});
        if (answers_.empty())
            return SaveAnswer::Cancel;
        const SaveAnswer answer = answers_.front();
        answers_.pop_front();
        return answer;
    }

    bool AskOverwrite(QWidget*, const QString& path) override {
        overwriteAsked_.push_back(path);
        if (overwrites_.empty())
            return true;
        const bool answer = overwrites_.front();
        overwrites_.pop_front();
        return answer;
    }
    bool AskRestore(QWidget*, const QString& details) override {
        restoreAsked_.push_back(details);
        if (restores_.empty())
            return true;
        const bool answer = restores_.front();
        restores_.pop_front();
        return answer;
    }

    bool AskDeleteRows(QWidget*, int rows) override {
        deleteAsked_.push_back(rows);
        if (deletes_.empty()) {
            Report("the journal asked about deleting rows with no answer queued");
            return false;
        }
        const bool answer = deletes_.front();
        deletes_.pop_front();
        return answer;
    }

  private:
    void Report(const char* what) {
        if (Unanswered)
            Unanswered(what);
    }
    std::deque<std::optional<QString>> files_;
    std::deque<std::pair<bool, std::optional<PrintOptions>>> prints_;
    std::vector<PrintOptions> offered_;
    std::vector<QString> offeredFiles_;
    std::deque<QString> printFiles_;
    std::deque<SaveAnswer> answers_;
    std::deque<bool> overwrites_;
    std::deque<bool> restores_;
    std::deque<bool> deletes_;
    std::vector<int> deleteAsked_;
    std::vector<QString> overwriteAsked_;
    std::vector<QString> restoreAsked_;
    std::vector<ShownMessage> shown_;
    std::vector<FileRequest> requests_;
};
