#pragma once
// The one window: the sheet pictures, the cells laid over them, and the menu.
#include "cells/Layout.h"
#include "declfile/Declaration.h"
#include "output/Render.h"
#include "platform/CellEdit.h"
#include "platform/Dialogs.h"
#include "platform/Image.h"
#include "platform/Ui.h"

#include <QMainWindow>
#include <array>
#include <cstdint>

class QAction;
class QMenu;
class QMenuBar;

// Cell arrays are indexed from 1, like the cells' names; slot 0 stays empty.
template <typename T, int N>
using OneBased = std::array<T, N + 1>;

class TForm1 : public QMainWindow, public CellErrorSink {
    Q_OBJECT
    // Declared first: the dialogs below are made with it.
    Ui& ui_;

public:
    // Everything the window asks or tells the user goes through `ui`, which must outlive it.
    explicit TForm1(Ui& ui, QWidget* parent = nullptr);
    ~TForm1() override;

    // Components, under their designer names.
    TImage* Image1 = nullptr;
    TCellEdit* Edit1 = nullptr;
    QMenuBar* MainMenu1 = nullptr;
    QMenu* File1 = nullptr;
    QAction* Saveasbitmap1 = nullptr;
    TSaveDialog SD1{ui_};
    TImage* Image2 = nullptr;
    QMenu* Show1 = nullptr;
    QAction* list11 = nullptr;
    QAction* list21 = nullptr;
    QMenu* Print1 = nullptr;
    QAction* Printall1 = nullptr;
    TPrintDialog PD1{ui_};
    QAction* Printlist21 = nullptr;
    QAction* Saveastext1 = nullptr;
    TOpenDialog OD1{ui_};
    QAction* Opentextfile1 = nullptr;
    QAction* SaveasPDF1 = nullptr;
    QAction* Printbothsides1 = nullptr;
    QMenu* About1 = nullptr;
    QAction* info1 = nullptr;

    // The cell model.
    OneBased<TCellEdit*, kSheet1Cells> Sheet1Cells{};
    OneBased<CellRect, kSheet1Cells> Sheet1Rects{};
    OneBased<TCellEdit*, kSheet2Cells> Sheet2Cells{};
    OneBased<CellRect, kSheet2Cells> Sheet2Rects{};
    std::int32_t CurrentCell = 0;
    QString StartDir;

    TCellEdit* Cell(int sheet, int index) const { return sheet == 1 ? Sheet1Cells[index] : Sheet2Cells[index]; }
    const CellRect& Rect(int sheet, int index) const { return sheet == 1 ? Sheet1Rects[index] : Sheet2Rects[index]; }
    int SheetOnShow() const;

    // The cells' texts as a value, and the tile the cells' letters are drawn on: what every
    // output command hands to the core.
    [[nodiscard]] Declaration GatherDeclaration() const;
    [[nodiscard]] LetterTile CellLetterTile() const;
    // Runs a command as the menu does: what it raises goes to the default error box.
    template <typename Command>
    void RunCommand(Command&& command) {
        ::RunCommand(ui_, this, std::forward<Command>(command));
    }
    void CellHandlerFailed(const std::exception& error) override;

    // Start-up and the About box (Unit1.cpp).
    void FormCreate(QObject* Sender);
    void info1Click(QObject* Sender);

    // cells/
    void CreateCell(int sheet, int index, int left, int top);
    void CellLook(TImage* picture) const;

    // entry/
    void Sheet1CellChange(QObject* Sender);
    void Sheet1CellClick(QObject* Sender);
    void Sheet1CellKeyDown(QObject* Sender, std::uint16_t& Key, Qt::KeyboardModifiers Shift);
    void Sheet2CellChange(QObject* Sender);
    void Sheet2CellClick(QObject* Sender);
    void Sheet2CellKeyDown(QObject* Sender, std::uint16_t& Key, Qt::KeyboardModifiers Shift);
    void list11Click(QObject* Sender);
    void list21Click(QObject* Sender);

    // declfile/
    void Saveastext1Click(QObject* Sender);
    void Opentextfile1Click(QObject* Sender);
    bool Modified = false; // cells changed since start-up or the last save or open

    // output/
    void Saveasbitmap1Click(QObject* Sender);
    void Printall1Click(QObject* Sender);
    void Printlist21Click(QObject* Sender);
    void Printbothsides1Click(QObject* Sender);
    void SaveasPDF1Click(QObject* Sender);

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildMenu();
    void CoverWorkArea();
    void ShowSheet(int sheet);
};
