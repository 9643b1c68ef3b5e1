#include "platform/services/detail/transport.h"

namespace services {
namespace {

class LocalTransport : public Transport {
public:
    explicit LocalTransport(std::filesystem::path file) : file_(std::move(file)) {}

    std::optional<Failure> defect() override { return std::nullopt; }

    std::future<Response> send(Request request) override
    {
        return std::async(std::launch::deferred, &LocalTransport::serve, this, std::move(request));
    }

private:
    Response serve(const Request& request)
    {
        try {
            if (!api_)
                api_ = std::make_unique<LeaderboardApi>(file_);
            return api_->handle(request);
        } catch (const std::exception& error) {
            return Response::refusal(Response::noAnswer, file_.string() + ": " + error.what());
        }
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
