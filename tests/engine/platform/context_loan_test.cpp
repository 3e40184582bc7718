/*
 * Lends the window's GL context to a job and checks on which thread the job ran and who has the
 * context afterwards. The job writes its findings into a JobRun, which is read once Return has
 * waited for the job.
 */
#include "engine/platform/context_loan.h"

#include <GLES2/gl2.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>

#include "engine/platform/window.h"

namespace kelvario {
namespace {

// Where a job ran, and whether it had a context there.
struct JobRun {
    std::thread::id thread;
    bool hadContext = false;

    void Record() {
        thread = std::this_thread::get_id();
        // OpenGL gives null here when the calling thread has no current context.
        hadContext = glGetString(GL_VERSION) != nullptr;
    }
};

TEST(ContextLoanTest, TheJobRunsOnAnotherThreadWithTheContextWhichThenComesBack) {
    const Window window(Window::Kind::Offscreen, {64, 64});
    JobRun run;
    ContextLoan loan([&] { run.Record(); });
    loan.Return();
    EXPECT_TRUE(loan.HasEnded());
    EXPECT_NE(run.thread, std::this_thread::get_id());
    EXPECT_TRUE(run.hadContext);
    EXPECT_NE(glGetString(GL_VERSION), nullptr);
}

TEST(ContextLoanTest, WhatTheJobThrowsComesOutOfReturnOnce) {
    const Window window(Window::Kind::Offscreen, {64, 64});
    ContextLoan loan([] { throw std::runtime_error("refused"); });
    EXPECT_THROW(loan.Return(), std::runtime_error);
    // The exception is handed over once; a second Return finds nothing left to throw.
    EXPECT_NO_THROW(loan.Return());
    EXPECT_NE(glGetString(GL_VERSION), nullptr);
}

TEST(ContextLoanTest, WithoutAContextToLendTheJobRunsOnTheCallerAtReturn) {
    JobRun run;
    ContextLoan loan([&] { run.Record(); });
    // A default id belongs to no thread, so the job has not run before Return.
    EXPECT_EQ(run.thread, std::thread::id());
    loan.Return();
    EXPECT_EQ(run.thread, std::this_thread::get_id());
}

}  // namespace
}  // namespace kelvario
