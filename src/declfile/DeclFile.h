#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>

// The whole file for the cells' texts, sheet 1's then sheet 2's, in index order.
QByteArray EncodeDeclaration(const QStringList& texts);

// The name a declaration is saved under: ".brg" is added unless the name already has it.
QString DeclarationFileName(const QString& chosen);
