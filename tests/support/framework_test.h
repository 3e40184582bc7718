#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "engine/core/assets.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/platform/data_folder.h"
#include "engine/scene/scene_object.h"
#include "framework/base/framework.h"
#include "framework/base/framework_scene.h"
#include "framework/event/event_component.h"
#include "support/paths.h"

namespace kelvario {

// A fixture with a running engine and the framework's built-in components, on a data folder and a content folder of
// its own. Both begin empty and outlast a restart.
class FrameworkTest : public testing::Test {
protected:
    static constexpr double kFrameSeconds = 1.0 / 60.0;

    void SetUp() override { Boot(); }

    // Runs in every boot before the framework is put in, and after it but before the first frame.
    virtual void BeforeFramework() {}
    virtual void AfterFramework() {}

    void Boot() {
        m_Engine.emplace();
        Log::SetConsoleLevel(Log::Level::Fatal);
        Assets::SetRoot("Assets/Kelvario/");
        Assets::Mount(m_Content.Path());
        DataFolder::Open(m_Data.Path());
        m_Host = SceneObject::Create("Game");
        m_Host->Stretch();
        BeforeFramework();
        AddFrameworkComponents(*m_Host);
        AfterFramework();
        RunFrames();
    }

    // Closes the game as a player would, and starts it again.
    void Restart() {
        Engine::Quit();
        Kill();
        Boot();
    }

    // Ends the run without saving anything.
    void Kill() { m_Engine.reset(); }

    static void RunFrames(long count = 1) {
        for (long i = 0; i < count; ++i) {
            Engine::RunFrame(kFrameSeconds);
        }
    }
    static void RunSeconds(double seconds) { RunFrames(std::lround(seconds / kFrameSeconds)); }

    template <typename T>
    static T& Get() {
        return Framework::Require<T>();
    }
    static EventComponent& Events() { return Get<EventComponent>(); }

    // Writes a file of the package and answers its asset name.
    std::string AddAsset(const std::string& name, std::string_view bytes) const {
        m_Content.Write(name, bytes);
        return "Assets/Kelvario/" + name;
    }

    // The error lines logged since the last call, as one text.
    static std::string TakeErrors() {
        std::string lines;
        for (const std::string& line : Log::Errors()) {
            lines += line + "\n";
        }
        Log::ClearErrors();
        return lines;
    }

    TemporaryFolder m_Content;
    TemporaryFolder m_Data;
    Handle<SceneObject> m_Host;

private:
    std::optional<Engine> m_Engine;
};

}  // namespace kelvario
