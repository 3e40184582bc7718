#pragma once

#include <optional>
#include <vector>

#include "engine/core/guarded.h"
#include "engine/core/routine.h"

namespace kelvario {

template <class T>
class Promise;

// A value that arrives later, or a failure in its place. A routine awaits it (a failure is thrown there); other code
// uses Then. Continuations run inside the call that settles it. Main thread only.
template <class T>
class Future {
public:
    bool IsDone() const { return m_State->value || m_State->failure; }
    bool IsFailed() const { return m_State->failure != nullptr; }

    // Of a future that is done. Throws its failure.
    const T& Get() const {
        if (m_State->failure) {
            std::rethrow_exception(m_State->failure);
        }
        return m_State->value.value();
    }

    // Calls one of the two, at once when the future is done already. Either may be empty.
    void Then(Owner owner, std::function<void(const T&)> onValue,
              std::function<void(const std::exception&)> onFailure = nullptr) const {
        WhenDone([owner, onValue = std::move(onValue), onFailure = std::move(onFailure)](const Future& done) {
            if (owner.IsAlive()) {
                done.Deliver(onValue, onFailure);
            }
        });
    }

    bool await_ready() const { return IsDone(); }
    void await_suspend(Routine::Frame frame) const {
        WhenDone([wake = Routines::Waker(frame)](const Future&) { wake(); });
    }
    T await_resume() const { return Get(); }

private:
    friend class Promise<T>;
    using Continuation = std::function<void(const Future&)>;

    struct State {
        std::optional<T> value;
        std::exception_ptr failure;
        std::vector<Continuation> continuations;
    };

    Future() = default;

    void WhenDone(Continuation continuation) const {
        m_State->continuations.push_back(std::move(continuation));
        if (IsDone()) {
            RunContinuations();
        }
    }

    void RunContinuations() const {
        const Future self = *this;  // A continuation may drop the last other reference.
        for (const Continuation& continuation : std::exchange(m_State->continuations, {})) {
            Guarded([&] { continuation(self); });
        }
    }

    void Deliver(const std::function<void(const T&)>& onValue,
                 const std::function<void(const std::exception&)>& onFailure) const {
        try {
            Get();
        } catch (const std::exception& failure) {
            if (onFailure) {
                onFailure(failure);
            }
            return;
        }
        if (onValue) {
            onValue(Get());
        }
    }

    std::shared_ptr<State> m_State = std::make_shared<State>();
};

// The giving end of a future. Copies share it, and only the first Fulfil or Fail counts.
template <class T>
class Promise {
public:
    Future<T> GetFuture() const { return m_Future; }

    void Fulfil(T value) const {
        if (!m_Future.IsDone()) {
            m_Future.m_State->value.emplace(std::move(value));
            m_Future.RunContinuations();
        }
    }

    template <class Exception>
    void Fail(Exception failure) const {
        if (!m_Future.IsDone()) {
            m_Future.m_State->failure = std::make_exception_ptr(std::move(failure));
            m_Future.RunContinuations();
        }
    }

private:
    Future<T> m_Future;
};

}  // namespace kelvario
