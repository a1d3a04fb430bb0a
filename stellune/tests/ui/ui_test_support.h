#pragma once
// Helpers of the front end's window tests: answering modal dialogs and message boxes, stand-in
// minimisers written as small shell scripts, and tables written to files.

#include "common/tests/ui/modal.h"
#include "common/ui/file_dialogs.h"
#include "common/ui/messages.h"
#include "stellune/model/multi_table.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>

namespace stellune::testing {

using corvessa::testing::onModal;

// Records every message box and answers questions with `answer` (read when asked); every file
// dialog returns `path` (read when asked). The destructor puts the real ones back.
class Answers {
public:
    Answers() {
        corvessa::setMessageHook([this](corvessa::MessageKind kind, const QString& text) {
            messages << text;
            if (kind == corvessa::MessageKind::YesNoCancel || kind == corvessa::MessageKind::YesNo)
                return answer;
            return int(QMessageBox::Ok);
        });
        corvessa::setFileDialogHook(
            [this](corvessa::FileDialogKind, const QString&, const QString&) { return path; });
    }
    ~Answers() {
        corvessa::setMessageHook({});
        corvessa::setFileDialogHook({});
    }
    Answers(const Answers&) = delete;
    Answers& operator=(const Answers&) = delete;

    QStringList take() {
        QStringList m = messages;
        messages.clear();
        return m;
    }

    QStringList messages;
    int answer = QMessageBox::Yes;
    QString path;
};

// A program named torvex in a folder of its own (the front end starts it from there).
inline QString standInMinimiser(const QTemporaryDir& root, const QString& name, const QByteArray& body) {
    QDir(root.path()).mkpath(name);
    const QString folder = root.filePath(name);
    QFile f(folder + "/torvex");
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return {};
    f.write("#!/bin/sh\n" + body + "\n");
    f.close();
    f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return folder;
}

// The folder of the real minimiser, built beside the programs.
inline QString realMinimiserFolder() {
    return QString(CORVESSA_BINARY_DIR) + "/bin";
}

// Points the front end at a minimiser folder while it lives.
class MinimiserFolder {
public:
    explicit MinimiserFolder(const QString& folder) {
        qputenv("STELLUNE_MINIMISER_DIR", folder.toLocal8Bit());
    }
    ~MinimiserFolder() { qunsetenv("STELLUNE_MINIMISER_DIR"); }
};

inline QByteArray fileBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Evaluates a printed sum of products ("A*[B] + C", "1", "0") for one row, names A.. as bits 0...
inline bool evaluateSum(const std::string& sum, unsigned row, const std::string& names = "ABCDEFGHIJKL") {
    if (sum == "0") return false;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = sum.find(" + ", start);
        const std::string product =
            sum.substr(start, end == std::string::npos ? std::string::npos : end - start);
        bool value = true;
        if (product != "1") {
            std::size_t p = 0;
            while (p < product.size() && value) {
                const bool complemented = product[p] == '[';
                const char name = complemented ? product[p + 1] : product[p];
                const unsigned bit = (row >> names.find(name)) & 1u;
                value = complemented ? bit == 0 : bit == 1;
                p += complemented ? 3 : 1;
                if (p < product.size() && product[p] == '*') ++p;
            }
        }
        if (value) return true;
        if (end == std::string::npos) return false;
        start = end + 3;
    }
}

}  // namespace stellune::testing
