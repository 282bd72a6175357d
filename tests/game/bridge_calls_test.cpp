// The bridge's calls into the host: which method each asks for, what it passes,
// what it logs, and that a host without the method sees no call and no log line.
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app_fixture.h"
#include "bridge/comman_bridge.h"
#include "engine/core/app/engine.h"
#include "engine/core/services/host.h"
#include "state/state.h"

namespace {

using Strings = std::vector<std::string>;

// What the fake host saw during one operation. The host and the methods it hands out write here
// through plain pointers, so the record must outlive them both.
struct HostRecord {
    Strings lookups;  // "CLASS METHOD SIGNATURE"
    Strings calls;    // "METHOD" or "METHOD ARG"
    int released = 0;
};

// Notes its calls and its own end. The destructor writes to the record as well, which is how a
// test sees whether the bridge let go of the method.
class RecordedMethod final : public ze::HostMethod {
public:
    RecordedMethod(HostRecord* record, std::string name) : record_(record), name_(std::move(name)) {}
    ~RecordedMethod() override { ++record_->released; }
    void callVoid() override { record_->calls.push_back(name_); }
    void callVoid(const std::string& argument) override { record_->calls.push_back(name_ + " " + argument); }

private:
    HostRecord* record_;
    std::string name_;
};

// A host that answers each lookup alike: with a recording method, or with null when it is to have
// none. The lookup is noted before that choice, so a failed one is seen too.
class RecordingHost final : public ze::MethodLookup {
public:
    RecordingHost(HostRecord* record, bool hasMethods) : record_(record), hasMethods_(hasMethods) {}
    std::unique_ptr<ze::HostMethod> find(std::string_view classPath, std::string_view method,
                                         std::string_view signature) override {
        record_->lookups.push_back(std::string(classPath) + " " + std::string(method) + " " + std::string(signature));
        if (!hasMethods_) return nullptr;
        return std::make_unique<RecordedMethod>(record_, std::string(method));
    }

private:
    HostRecord* record_;
    bool hasMethods_;
};

// One row for one bridge operation: how to call it, and the lookup, host call and log line
// expected from it. Both tests that walk the table use the same rows.
struct Operation {
    const char* name;
    std::function<void()> call;
    const char* method;
    const char* signature;
    const char* expectedCall;
    const char* logLine;  // nullptr: none
};

const std::string kPath = "/data/Saved_Image.png";

// The table is built at the first call, from inside a running test, when kPath has long been
// initialised. The lambda reads kPath only when the operation is called.
const std::vector<Operation>& operations() {
    static const std::vector<Operation> all = {
        {"showBannerAd", CommanBridge::showBannerAd, "showAd", "()V", "showAd", nullptr},
        {"hideBannerAd", CommanBridge::hideBannerAd, "hideAd", "()V", "hideAd", nullptr},
        {"showFullAd", CommanBridge::showFullAd, "displayInterstitial", "()V", "displayInterstitial", nullptr},
        {"showExitDialog", CommanBridge::showExitDialog, "showExitPop", "()V", "showExitPop", "show exit pop"},
        {"showLoadingBar", CommanBridge::showLoadingBar, "showLoadingBar", "()V", "showLoadingBar", "Loading..."},
        {"openShareSheet", [] { CommanBridge::openShareSheet(kPath); }, "sharePhoto", "(Ljava/lang/String;)V",
         "sharePhoto /data/Saved_Image.png", "SharePhoto"},
    };
    return all;
}

class BridgeCalls : public AppTest {
protected:
    // Starts a fresh record and gives the engine a new host that writes to it. The trace is
    // cleared last, so the log lines of the previous operation are not counted.
    void installHost(bool hasMethods) {
        record_ = {};
        ze::Engine::get().setMethodLookup(std::make_unique<RecordingHost>(&record_, hasMethods));
        clearTrace();
    }
    // As a member of the fixture it lives until after TearDown, while the engine's host still
    // points to it.
    HostRecord record_;
};

TEST_F(BridgeCalls, EachOperationCallsItsHostMethodThenLogsItsLine) {
    for (const Operation& op : operations()) {
        SCOPED_TRACE(op.name);
        installHost(true);
        op.call();
        // Comparing whole lists also proves the count: exactly one lookup, for the activity class,
        // with this method and signature.
        EXPECT_EQ(record_.lookups, Strings{std::string(AppActivityClassName) + " " + op.method + " " + op.signature});
        EXPECT_EQ(record_.calls, Strings{op.expectedCall});
        // The count is read right after the call, so the bridge must have destroyed the method
        // object before it returned, not at some later frame.
        EXPECT_EQ(record_.released, 1) << "the class reference must be given back";
        // For an operation without a log line the trace must be empty, not merely lack a known
        // text.
        EXPECT_EQ(traced("log"), op.logLine ? Strings{op.logLine} : Strings{});
    }
}

TEST_F(BridgeCalls, MissingHostMethodMakesNoCallAndLogsNothing) {
    for (const Operation& op : operations()) {
        SCOPED_TRACE(op.name);
        installHost(false);
        op.call();
        // The bridge did ask; it was the null answer that stopped the call and the log line.
        EXPECT_EQ(record_.lookups.size(), 1u);
        EXPECT_TRUE(record_.calls.empty());
        EXPECT_TRUE(traced("log").empty());

        // The second way to lack a method: no lookup is installed at all, and the bridge has to
        // cope with that as well.
        ze::Engine::get().setMethodLookup(nullptr);
        op.call();
        EXPECT_TRUE(traced("log").empty()) << "without any host";
    }
}

TEST_F(BridgeCalls, LoadBannerAdAsksTheHostForNothing) {
    // This host has every method asked of it, so an empty lookup list means the bridge did not
    // ask, rather than that it was turned down.
    installHost(true);
    CommanBridge::loadBannerAd();
    EXPECT_TRUE(record_.lookups.empty());
    EXPECT_TRUE(traced("log").empty());
}

}  // namespace
