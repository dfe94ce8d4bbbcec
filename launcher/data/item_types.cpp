/*
 * Probes each item folder under the data folder for type marker files and records one type per
 * item; items without a folder or marker stay 0.
 */
#include "data/item_types.h"

#include <QFileInfo>

#include "data/data_files.h"
#include "platform/data_path.h"

namespace miramu {

ItemTypes DetectItemTypes(const QString& dataFolder) {
    ItemTypes types{};
    for (int item = 1; item <= kItemCount; ++item) {
        const QString folder = dataFolder + QString::number(item) + '/';
        if (!QFileInfo(ResolveDataPath(folder)).isDir()) continue;
        for (int type = kTypeGallery; type <= kTypeCount; ++type) {
            const QString marker = folder + ContentTypeFile(type);
            // Types are tried in rising order, so a later marker overwrites an earlier one: TYPEA
            // and TYPEC both present give 3.
            if (QFileInfo::exists(ResolveDataPath(marker))) types[item] = type;
        }
    }
    return types;
}

}  // namespace miramu
