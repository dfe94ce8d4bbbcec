#pragma once

// The main form on the demo data set the build writes beside the tests, with every sound
// on a virtual clock, and the keys and screens a test drives it with.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFileInfo>
#include <QTest>

#include <memory>

#include "app/launcher_form.h"
#include "controls/plain_panel.h"
#include "form/global.h"
#include "form/key_navigation.h"
#include "platform/media_virtual_backend.h"
#include "test_support.h"

namespace miramu {

inline constexpr std::int64_t kSoundMs = 60000;

// Every file opens, as a sound of one minute: the walk through the pages needs no lengths.
class AnyFileBackend : public MediaBackend {
  public:
    MediaInfo Open(const QString& fileName) override {
        clock_.AddFile(fileName, kSoundMs);
        return clock_.Open(fileName);
    }
    void Close() override { clock_.Close(); }
    void Play(MediaPlayCallbacks callbacks) override { clock_.Play(std::move(callbacks)); }
    void Pause() override { clock_.Pause(); }
    void StopAt(std::int64_t ms) override { clock_.StopAt(ms); }
    std::int64_t Position() const override { return clock_.Position(); }
    MediaMode Mode() const override { return clock_.Mode(); }
    void SetGain(float gain) override { gain_ = gain; }
    float Gain() const { return gain_; }
    QString OpenFileName() const { return clock_.OpenFileName(); }

  private:
    VirtualMediaBackend clock_;
    float gain_ = 1;
};

class DemoFormTest : public ::testing::Test {
  protected:
    void SetUp() override {
        InitPaths(QStringLiteral(ZORBAN_PROGRAMS_FOLDER));
        ASSERT_TRUE(QFileInfo(DataFolder()).isDir()) << "the build writes the demo data set";
        auto backend = std::make_unique<AnyFileBackend>();
        media_ = backend.get();
        form_ = std::make_unique<LauncherForm>(nullptr, std::move(backend));
        form_->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form_.get()));
        QCoreApplication::processEvents();
    }

    void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(form_.get(), static_cast<Qt::Key>(key), modifiers);
        QCoreApplication::processEvents();
    }
    void ShowMenu() {
        form_->ShowScreen(kScreenMenu);
        QCoreApplication::processEvents();
    }
    QString FocusedName() const {
        const PlainPanel* focused = form_->Keys->Focused();
        return focused != nullptr ? focused->objectName() : QString();
    }
    // Tab until the named button has the mark.
    void TabTo(const QString& name) {
        for (int k = 0; k < 20 && FocusedName() != name; ++k)
            Key(Qt::Key_Tab);
        ASSERT_EQ(FocusedName(), name);
    }

    RecordedErrors errors_;
    AnyFileBackend* media_ = nullptr;
    std::unique_ptr<TForm1> form_;
};

}  // namespace miramu
