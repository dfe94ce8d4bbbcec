#include "data/item_types.h"

#include <QFileInfo>

#include "platform/data_path.h"

namespace miramu {

ItemTypes DetectItemTypes(const QString& dataFolder) {
    constexpr char kLetters[] = "ABCDE";
    ItemTypes types{};
    for (int item = 1; item <= kItemCount; ++item) {
        const QString folder = dataFolder + QString::number(item) + '/';
        if (!QFileInfo(ResolveDataPath(folder)).isDir()) continue;
        for (int type = kTypeGallery; type <= kTypeCount; ++type) {
            const QString marker = folder + QStringLiteral("TYPE") +
                                   QChar(kLetters[type - kTypeGallery]) + QStringLiteral(".DAT");
            if (QFileInfo::exists(ResolveDataPath(marker))) types[item] = type;
        }
    }
    return types;
}

}  // namespace miramu
