/*
 * Answers requests by calling the leaderboard's code within the process, on a store in a file. The
 * store is opened by the first request and kept for those after it. When it proves damaged, its
 * file is moved away and the same request is tried once more on a new store; other errors become a
 * response with the status `noAnswer`.
 */
#include "platform/services/detail/transport.h"

#include "platform/core/log.h"
#include "platform/storage/set_aside.h"

namespace services {
namespace {

class LocalTransport : public Transport {
public:
    explicit LocalTransport(std::filesystem::path file) : file_(std::move(file)) {}

    std::optional<Failure> defect() override { return std::nullopt; }

    std::future<Response> send(Request request) override
    {
        // Deferred, so `serve` runs on the thread that collects the response, and not at all if
        // nobody does. This object must still exist then.
        return std::async(std::launch::deferred, &LocalTransport::serve, this, std::move(request));
    }

private:
    /// The board is the game's own, and nothing else would mend it: where its file is damaged,
    /// the file is set aside, never overwritten, and a new board begun.
    Response serve(const Request& request)
    {
        for (bool mayBeginAnew = true;; mayBeginAnew = false) {
            try {
                if (!api_)
                    api_ = std::make_unique<LeaderboardApi>(file_);
                return api_->handle(request);
            } catch (const DamagedStore& damage) {
                // Lets go of the store before its file is moved. The second round ends in a
                // refusal if it fails too, so the loop cannot go on.
                api_.reset();
                if (!mayBeginAnew || !beginAnew(damage))
                    return refusal(damage);
            } catch (const std::exception& error) {
                return refusal(error);
            }
        }
    }

    bool beginAnew(const DamagedStore& damage)
    {
        const std::filesystem::path aside = storage::setAside(file_);
        if (aside.empty())
            return false;
        logWarning("The leaderboard in {} cannot be read ({}). It was moved to {} and a new one "
                   "begins.",
                   file_.string(), damage.what(), aside.string());
        return true;
    }

    Response refusal(const std::exception& error) const
    {
        return Response::refusal(Response::noAnswer, file_.string() + ": " + error.what());
    }

    std::filesystem::path file_;
    std::unique_ptr<LeaderboardApi> api_;
};

}  // namespace

std::unique_ptr<Transport> makeLocalTransport(const std::filesystem::path& file)
{
    return std::make_unique<LocalTransport>(file);
}

}  // namespace services
