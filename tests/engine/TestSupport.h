#pragma once
// A fresh director for every test case, and small helpers to drive frames.

#include "engine/core/Director.h"
#include "engine/core/Scene.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>

namespace engtest {

class EngineTest : public ::testing::Test {
  protected:
    void SetUp() override { eng::Director::resetForTests(); }
    void TearDown() override { eng::Director::resetForTests(); }

    static eng::Director& director() { return eng::Director::get(); }
    static void frames(int n) {
        for (int i = 0; i < n; ++i)
            eng::Director::get().mainLoopStep();
    }
    // Runs a fresh scene and returns it.
    static eng::Scene* runScene() {
        auto scene = eng::Scene::create();
        eng::Director::get().runWithScene(scene);
        return scene.get();
    }
};

// Names parameterised cases after their `name` field.
struct CaseName {
    template <class P> std::string operator()(const ::testing::TestParamInfo<P>& p) const {
        std::string s = p.param.name;
        for (char& c : s)
            if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
        return s;
    }
};

} // namespace engtest
