/// World score: this player's nickname and best run on the world leaderboard, and the list itself.
///
/// A score or a nickname stays pending in the preferences until the database confirms it. It is
/// tried again at launch, after every run and whenever the list is asked for; never on a timer.
#pragma once

#include "platform/services/reply.h"

#include <string_view>
#include <vector>

class DunyaSkor {
public:
    struct Kayit {
        std::string uid;
        /// Cut to a nickname's length, but otherwise as a stranger wrote it: show it as plain text.
        std::string ad;
        int skor = 0;
        int kat = 1;
    };

    /// A key for `Dil::T`, or nothing for success.
    using Hata = std::optional<std::string>;
    /// The entries come highest first, and are empty on an error. A positive rank is exact below
    /// 1000, and 1000 stands for all that follow.
    using ListeCevabi =
        std::function<void(const std::vector<Kayit>& kayitlar, int siram, const Hata& hata)>;

    static constexpr int SIRA_YOK = 0;  ///< The rank without a confirmed score or an identity.
    static constexpr int SIRA_BILINMIYOR = -1;
    static constexpr const char* BAGLANTI_YOK = "BAĞLANTI YOK";

    /// The nickname. The first call of an installation makes one up.
    static std::string Ad();
    /// Whether the player has ever saved a nickname.
    static bool AdSecildi();
    /// The best score that the database has confirmed.
    static int EnIyi();
    /// Empty until a sign-in succeeds in this launch.
    static const std::string& Uid();

    /// Checks a nickname, and leaves it in `temiz` without its spare blanks.
    static Hata AdKontrol(std::string_view ham, std::string& temiz);
    /// Undoes the disguises of a banned word: case, separators, digits and Turkish letters.
    static std::string Sadelestir(std::string_view s);

    /// Once per installation, makes the local record table's best kill count the pending score.
    /// It belongs just before `Baslat`.
    static void YereliTasi(int enIyiKill);
    /// Start-up hook, after the first scene: sends what is pending.
    static void Baslat();
    /// Submits a finished endless run. `sure` is in seconds, and `kat` counts from 1.
    static void Gonder(int kill, int seviye, float sure, int kat);
    /// Checks, stores and uploads a nickname. After `BAGLANTI_YOK` it is stored all the same.
    static void AdDegistir(std::string_view yeni, std::function<void(const Hata&)> cb);
    /// Uploads a pending score if it can, then queries.
    static void Getir(ListeCevabi cb);
    /// Asks for the top 50 and the player's rank.
    static void Sorgula(ListeCevabi cb);

    static std::string HataMetni(const services::Failure& e);
};
