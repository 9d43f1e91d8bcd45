/*
 * Builds and owns the services behind the social components, and passes them on when those
 * components are added to a catalog. The settings decide between a database in a local file and
 * one over HTTPS. Several services are built from others, so the order of the fields in Parts
 * matters. The step method brings up notifications that have fallen due.
 */
#include "app/social_services.h"

#include "platform/standins/file_database.h"
#include "platform/standins/test_notifications.h"
#include "platform/standins/test_share_sheet.h"
#include "platform/standins/test_social_network.h"
#include "platform/web/https_database.h"
#include "platform/web/https_forms.h"
#include "services/social/facebook_login.h"
#include "services/social/facebookconnect.h"
#include "services/social/notification_calculate.h"
#include "services/social/sharvo.h"

namespace quillon {
namespace {

namespace fs = std::filesystem;

// An empty address selects the file database in the data folder, and the HTTPS client then goes
// unused here.
std::unique_ptr<CloudDatabase> openDatabase(const std::string& address, HttpsClient& https,
                                            const fs::path& dataFolder) {
    if (address.empty()) return std::make_unique<FileDatabase>(dataFolder);
    return std::make_unique<HttpsDatabase>(https, address);
}

TestSocialNetwork::Profile testProfile(const Settings& settings) {
    return {settings.get("testLoginFirstName"), settings.get("testLoginLastName"),
            settings.get("testLoginEmail")};
}

}  // namespace

// Members are initialised in the order of their declaration, whatever the constructor's list says.
// The client has to come before the forms and the database, and the sheet before the network,
// which asks it for its cache folder. Destruction runs the other way, so users go before what they
// use.
struct SocialServices::Parts {
    Parts(const Host& host, const Settings& given, const fs::path& dataFolder, Cards& cards, Reports& reports)
        : settings(given),
          https(settings.get("caBundle")),
          forms(https, settings.get("webHost"), reports, host.journal),
          database(openDatabase(settings.get("databaseAddress"), https, dataFolder)),
          sheet(fs::absolute(dataFolder / "cache"), cards, host.journal),
          network(testProfile(settings), sheet.cacheFolder(), host.device, cards, reports, host.journal),
          notifications(dataFolder / "notifications.json", host.clock, cards, host.journal) {}

    // Only a reference, so the settings have to outlive this object.
    const Settings& settings;
    HttpsClient https;
    HttpsForms forms;
    // A pointer, because the kind of database is chosen at run time.
    std::unique_ptr<CloudDatabase> database;
    // Its cache path is made absolute, so a later change of working directory does not move it.
    TestShareSheet sheet;
    TestSocialNetwork network;
    TestNotifications notifications;
    // Starts out empty and is passed to both Facebookconnect and SendFBDataToFirebase.
    Ref<SendFBDataToFirebase> firebaseInstance;
};

SocialServices::SocialServices(const Host& host, const Settings& settings, const fs::path& dataFolder,
                               Cards& cards, Reports& reports)
    : parts_(std::make_unique<Parts>(host, settings, dataFolder, cards, reports)) {}

// Defined here, where Parts is complete, because unique_ptr needs the full type to delete it.
SocialServices::~SocialServices() = default;

void SocialServices::addComponents(Catalog& catalog) {
    Parts& parts = *parts_;
    catalog.add<FacebookLogin>("FacebookLogin", parts.network, parts.settings);
    catalog.add<FBLogin>("FBLogin", parts.network, parts.settings);
    catalog.add<FirebaseTest>("FirebaseTest", *parts.database);
    catalog.add<Facebookconnect>("Facebookconnect", parts.network, parts.settings, parts.firebaseInstance);
    catalog.add<FbShareTextHandel>("FbShareTextHandel");
    catalog.add<SendFBDataToFirebase>("SendFBDataToFirebase", parts.forms, parts.firebaseInstance);
    catalog.add<Sharvo>("Sharvo", parts.sheet);
    catalog.add<ScreenshotCapture>("ScreenshotCapture");
    catalog.add<ShareScreenshot>("ShareScreenshot");
    catalog.add<NotificationCalculate>("NotificationCalculate", parts.notifications);
}

void SocialServices::step() {
    parts_->notifications.showWhatIsDue();
}

}  // namespace quillon
